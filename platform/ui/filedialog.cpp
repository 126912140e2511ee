/*
 * Asks the user for a path to open or save, through an installed provider or a real QFileDialog.
 * FileDialog packs its properties into a request, gives it to the provider if there is one and
 * otherwise to showfiledialog. The provider and the last folder are static, so all FileDialog
 * objects share them.
 */
#include "platform/ui/filedialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include <utility>

namespace ui {

namespace {

// Holds an empty function until one is installed; show tests for that to choose the real dialog.
FileDialogProvider& currentprovider() {
  static FileDialogProvider provider;
  return provider;
}

// "*.*" means every file; on this platform that is "*".
QString qtpattern(QString pattern) {
  pattern.replace(QStringLiteral("*.*"), QStringLiteral("*"));
  return pattern;
}

} // namespace

// Takes the parts in pairs, so a description without a pattern is dropped. "Maps|*.map;*.bin"
// becomes "Maps (*.map *.bin)", as Qt separates patterns by spaces.
QString qtfilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList entries;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
    entries << parts[i] + QStringLiteral(" (") +
                   qtpattern(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')');
  return entries.join(QStringLiteral(";;"));
}

// Returns the previous provider so that the caller can put it back; an empty one brings the real
// dialog back.
FileDialogProvider setfiledialogprovider(FileDialogProvider provider) {
  return std::exchange(currentprovider(), std::move(provider));
}

void preparefiledialog(QFileDialog& dialog, const FileDialogRequest& request, const QString& startfolder) {
  dialog.setWindowTitle(request.title);
  // A bare proposed name opens where the user last chose a file, as the system's dialog does.
  if (!startfolder.isEmpty() && QFileInfo(request.filename).isRelative())
    dialog.setDirectory(startfolder);
  dialog.setNameFilter(qtfilter(request.filter));
  // The list of types shows the descriptions alone, as the designer wrote them.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  if (request.mode == FileDialogMode::save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt asks before overwriting by default, so a request without the flag has to turn that off.
    if (!(request.flags & cdlOFNOverwritePrompt))
      dialog.setOption(QFileDialog::DontConfirmOverwrite);
  }
  dialog.setFileMode(QFileDialog::AnyFile);
  if (!request.filename.isEmpty())
    dialog.selectFile(request.filename);
}

std::optional<QString> showfiledialog(const FileDialogRequest& request, QWidget* parent) {
  // Empty until a dialog is first accepted; a cancel leaves it unchanged.
  static QString lastfolder;
  QFileDialog dialog(parent);
  preparefiledialog(dialog, request, lastfolder);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  const QString chosen = dialog.selectedFiles().constFirst();
  lastfolder = QFileInfo(chosen).absolutePath();
  return chosen;
}

std::optional<QString> FileDialog::showopen() {
  return show(FileDialogMode::open);
}

std::optional<QString> FileDialog::showsave() {
  return show(FileDialogMode::save);
}

std::optional<QString> FileDialog::show(FileDialogMode mode) {
  const FileDialogRequest request{mode, title, filename, filter, flags};
  std::optional<QString> chosen =
      currentprovider() ? currentprovider()(request) : showfiledialog(request, owner_);
  // After a cancel the proposed name stays as it was.
  if (chosen)
    filename = *chosen;
  return chosen;
}

} // namespace ui
