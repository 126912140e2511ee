#pragma once

#include <QString>

#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

namespace ui {

// Flag of the dialog's Flags property: ask before replacing an existing file.
inline constexpr int cdlOFNOverwritePrompt = 2;

enum class FileDialogMode { open, save };

// One request as the provider sees it; filter is in the "desc|pattern|desc|pattern" form.
struct FileDialogRequest {
  FileDialogMode mode = FileDialogMode::open;
  QString title;
  QString filename;
  QString filter;
  int flags = 0;
};

// Answers a request with the chosen path, or nothing for Cancel. Tests install
// one that answers from a script.
using FileDialogProvider = std::function<std::optional<QString>(const FileDialogRequest&)>;

FileDialogProvider setfiledialogprovider(FileDialogProvider provider);

// Sets a dialog up for the request: title, the types by their descriptions,
// the proposed name, the overwrite prompt of a save. An open dialog accepts
// names of files that do not exist. A proposed name without a folder opens
// in startfolder when one is given.
void preparefiledialog(QFileDialog& dialog, const FileDialogRequest& request,
                       const QString& startfolder = {});

// The real dialog, prepared as above and shown modal; it opens in the folder
// of the file last chosen in any of the program's dialogs.
std::optional<QString> showfiledialog(const FileDialogRequest& request, QWidget* parent);

// "desc|pattern|desc|pattern" -> Qt's "desc (pattern);;desc (pattern)".
QString qtfilter(const QString& filter);

// A window's file dialog: its properties keep their values from one use to the
// next. A chosen path is also kept as the next filename.
class FileDialog {
public:
  explicit FileDialog(QWidget* owner = nullptr) : owner_(owner) {}

  QString title;
  QString filename;
  QString filter;
  int flags = 0;

  // The chosen path, or nothing when the user cancels.
  std::optional<QString> showopen();
  std::optional<QString> showsave();

private:
  std::optional<QString> show(FileDialogMode mode);
  QWidget* owner_;
};

} // namespace ui
