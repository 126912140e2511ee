#pragma once

#include "platform/ui/window.h"

#include <QString>

#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace core {
class FileBatch;
}

namespace ui {
class MultiList;
class TextBox;
} // namespace ui

namespace mainwindow {

// The item a work-folder file belongs to: the number its leading decimal
// digits give after leading blanks, tabs and line feeds ("0012 1.bmp" is
// item 12). Nothing for a name without leading digits or a number outside
// 0..itemcount-1.
std::optional<int> fileitemnumber(const QString& filename, int itemcount);

// The name under which an item is exported to the work folder: its 4-digit
// number, a blank, its map name made safe for one file name (cut short where
// the whole would pass the longest file name), and ".bmp" for "IMG1" items or
// ".dat" for all others.
QString exportfilename(int item);

// Exchanges the items of the open file with the loose files of a work
// folder, many at a time. It writes straight into the item store: there is no
// Ok and no undo. One window for the whole run (showimportmanager).
class ImportManager final : public ui::Window {
  Q_OBJECT

public:
  ImportManager();

  // The work folder, ending in "/"; file paths are WorkDirectory + file name.
  QString WorkDirectory;

  // Lists every item of the open file and matches the files of the work
  // folder ("work" beside the program unless another is given) to them.
  void init();
  void init(const QString& workfolder);
  // Column 4 of every row from the files of WorkDirectory.
  void makeimportlist();

  void ExportAll_Click();
  void ExportSelected_Click();
  void ImportAll_Click();
  void ImportSelected_Click();
  void Refresh_Click();

  ui::MultiList* CGFileList = nullptr;
  QLabel* ST10 = nullptr;
  ui::TextBox* GWorkDirectory = nullptr;
  QPushButton* Refresh = nullptr;
  QPushButton* ExportAll = nullptr;
  QPushButton* ExportSelected = nullptr;
  QPushButton* ImportAll = nullptr;
  QPushButton* ImportSelected = nullptr;
  QPushButton* Cancel = nullptr;

  // Once closed, the window only waits to be deleted.
  bool closed() const { return closed_; }

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  // Rows the list and the open file both have.
  int rowcount() const;
  // Rows with a matched file: every one, or the selected ones.
  std::vector<int> rowswithfiles(bool selectedonly) const;
  void exportrows(const std::vector<int>& rows);
  void importrows(const std::vector<int>& rows);
  enum class ExportResult { written, nopicture, stopped };
  // Adds the item's file to the batch; stopped after the failure was
  // reported, and the run then ends.
  ExportResult exportitem(core::FileBatch& files, int item);
  void reportskipped(const std::vector<int>& items);
  struct RefusedFile {
    QString name;
    QString reason;
  };
  // Why the file was refused, or nothing when it was imported.
  std::optional<QString> importitem(int item, const QString& filename);
  void reportrefused(const std::vector<RefusedFile>& files);

  bool closed_ = false;
};

// The File menu's "&Import/Export Manager": fills the one manager window
// from scratch and shows it, modeless.
ImportManager* showimportmanager();

} // namespace mainwindow
