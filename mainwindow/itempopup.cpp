/*
 * Carries out the item pop-up menu: ask for a path, then move one item's bytes or picture between
 * the store and a file. The exports and the import share the main window's dialog, so each sets
 * title, proposed name and filter before showing it. Failures are caught here and turned into
 * messages, or into silence for an unreadable import file. An import changes the item only through
 * storeitembytes.
 */
#include "mainwindow/itempopup.h"

#include "core/failures.h"
#include "core/graphics.h"
#include "core/mapfile.h"
#include "core/numbertext.h"
#include "mainwindow/hexeditor.h"
#include "mainwindow/itempalette.h"
#include "mainwindow/itemstorage.h"
#include "platform/ui/codepage.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/messagebox.h"

#include <exception>
#include <optional>

namespace mainwindow {

namespace {

const QString bmpfilter = QStringLiteral("*.bmp|*.bmp|All Files (*.*)|*.*");
const QString datfilter = QStringLiteral("*.dat|*.dat|All Files (*.*)|*.*");

std::string utf8(const QString& path) {
  return path.toUtf8().toStdString();
}

// The path the user chose, or nothing for Cancel or an empty answer.
std::optional<QString> chosen(std::optional<QString> answer) {
  // An empty path counts as Cancel, so callers need only test whether there is a value.
  if (answer && answer->isEmpty())
    return std::nullopt;
  return answer;
}

// The save dialog of an item export, proposing the item's file name.
std::optional<QString> askexportpath(ui::FileDialog& dlg, const QString& title, std::int32_t i,
                                     const QString& extension, const QString& filter) {
  dlg.title = title;
  dlg.filename = itemfilename(i, extension);
  dlg.filter = filter;
  dlg.flags = ui::cdlOFNOverwritePrompt;
  return chosen(dlg.showsave());
}

} // namespace

// Item 12 with the map name "Door" and ".bmp" gives "0012 Door.bmp". safefilename gets the joined
// text, so the extension passes through it too.
QString itemfilename(std::int32_t item, const QString& extension) {
  return safefilename(QString::fromStdString(core::zeropad(item, 4)) + QLatin1Char(' ') +
                      ui::fromcp1252(core::themapfile().getname(item)) + extension);
}

void reportwritefailure(const QString& path, const char* reason) {
  ui::msgbox(QStringLiteral("Could not write file %1.\r\n%2").arg(path, QString::fromUtf8(reason)),
             ui::MessageIcon::exclamation);
}

QString nopicturetext(std::int32_t item) {
  return QStringLiteral("Item #%1 has no picture: its bytes do not decode as one. Nothing was exported.")
      .arg(QString::fromStdString(core::zeropad(item, 4)));
}

void exportpicturefile(std::int32_t item, const QString& path) {
  // The order of the handlers tells the causes apart: a file failure names the path, any other
  // core failure means the picture did not decode, and the rest, such as lack of memory, is
  // reported as a failed write.
  try {
    exportitempicture(item, utf8(path));
  } catch (const core::FileFailure& failure) {
    reportwritefailure(path, failure.what());
  } catch (const core::Failure&) {
    // Decoded before the file is touched: nothing was written.
    ui::msgbox(nopicturetext(item), ui::MessageIcon::exclamation);
  } catch (const std::exception& failure) {
    reportwritefailure(path, failure.what());
  }
}

void reportimportrefusal(const QString& path, const char* reason) {
  ui::msgbox(QStringLiteral("%1 was not imported.\r\n%2").arg(path, QString::fromUtf8(reason)),
             ui::MessageIcon::exclamation);
}

void exportimg1(ui::FileDialog& dlg, std::int32_t i) {
  const std::optional<QString> path =
      askexportpath(dlg, QStringLiteral("Export IMG"), i, QStringLiteral(".bmp"), bmpfilter);
  if (path)
    exportpicturefile(i, *path);
}

void exportraw(ui::FileDialog& dlg, std::int32_t i) {
  const std::optional<QString> path =
      askexportpath(dlg, QStringLiteral("Export RAW"), i, QStringLiteral(".dat"), datfilter);
  if (!path)
    return;
  // Raw bytes need no decoding, so there is no separate message for an item without a picture as
  // in exportpicturefile.
  try {
    core::thegraphics().gexport_raw(i, utf8(*path));
  } catch (const core::Failure& failure) {
    reportwritefailure(*path, failure.what());
  }
}

void importraw(ui::FileDialog& dlg, std::int32_t i) {
  dlg.title = QStringLiteral("Import RAW");
  dlg.filename = itemfilename(i, QStringLiteral(".dat"));
  dlg.filter = datfilter;
  // The flags stay as the last use of the shared dialog left them.
  const std::optional<QString> path = chosen(dlg.showopen());
  if (!path)
    return;
  // The file is read into a local buffer, so a failed read leaves the item as it was.
  core::ItemBytes bytes;
  try {
    // The item's own capacity is passed as the limit, which lets import_raw refuse a file that is
    // too large for this item.
    core::thegraphics().import_raw(bytes, utf8(*path), core::graphics::itemcapacity(i));
  } catch (const core::RangeFailure& refusal) {
    reportimportrefusal(*path, refusal.what());
    return;
  } catch (const core::Failure&) {
    return;
  }
  // storeitembytes reports its own refusals, so its result needs no second message here. forimg1
  // limits the picture rebuild to items the map types as "IMG1".
  storeitembytes(i, bytes, PictureRebuild::forimg1);
}

HexEditor* viewasraw(std::int32_t i) {
  return openhexeditor(i);
}

} // namespace mainwindow
