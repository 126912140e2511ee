/*
 * Shows an item's bytes as a hex dump and lets the user replace, save or store them as raw data.
 * The window works from itemdata and itemlen: init fills both from the store for the itemnum set
 * beforehand, Import_Click replaces both from a file, and each ends in init_contents, which
 * rebuilds the dump. The text is for display; nothing here turns it back into bytes. Ok_Click is
 * the one path from the copy to the store.
 */
#include "mainwindow/hexeditor.h"
#include "mainwindow/itemview.h"

#include "core/failures.h"
#include "core/graphics.h"
#include "core/mapfile.h"
#include "core/numbertext.h"
#include "mainwindow/handlerguard.h"
#include "mainwindow/itempopup.h"
#include "mainwindow/itemstorage.h"
#include "platform/ui/codepage.h"
#include "platform/ui/geometry.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/textview.h"

#include <QPushButton>

#include <algorithm>
#include <optional>

namespace mainwindow {

namespace {

const QString datfilter = QStringLiteral("*.dat|*.dat|All Files (*.*)|*.*");

// Designed place in twips; the client area holds the controls with an
// 8-pixel margin.
constexpr int designleft = 2715, designtop = 2430;
constexpr int clientwidth = 441, clientheight = 409;

// Writes the lowest digits * 4 bits, high digit first, and drops anything above them. For value
// 0x1F and 2 digits the shift runs 4, 0 and gives "1F"; with 4 digits it starts at 12 and gives
// "001F".
void appendhex(std::string& text, unsigned value, int digits) {
  static const char hexdigits[] = "0123456789ABCDEF";
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
    text += hexdigits[(value >> shift) & 0xF];
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, int lefttwips) {
  auto* pushbutton = new QPushButton(QString::fromLatin1(caption), parent);
  pushbutton->setObjectName(QString::fromLatin1(name));
  ui::placetwips(pushbutton, lefttwips, 5640, 1335, 375);
  return pushbutton;
}

std::string utf8(const QString& path) {
  return path.toUtf8().toStdString();
}

} // namespace

std::string hexdump(const core::ItemBytes& bytes, std::int32_t length) {
  // The clamp to 0 comes before the cast: a negative length cast to std::size_t would be huge, and
  // the whole of bytes would be dumped instead of nothing.
  const std::size_t count = std::min(bytes.size(), static_cast<std::size_t>(std::max(length, 0)));
  std::string text;
  text.reserve(8 + count * 3 + count / 16 * 8);
  text += "0000 :: ";
  // i counts from 1, so it is also the offset of the byte after the current one. A dump of exactly
  // 16 bytes therefore ends with a line headed 0010 and no bytes, and an empty item gives just
  // "0000 :: ".
  for (std::size_t i = 1; i <= count; ++i) {
    appendhex(text, bytes[i - 1], 2);
    if (i % 16 == 0) {
      text += "\r\n";
      // Four digits hold 16 bits, so the offset starts over: once 65536 bytes are out, the next
      // line is headed 0000 again.
      appendhex(text, static_cast<unsigned>(i % 65536), 4);
      text += " :: ";
    } else {
      text += ' ';
    }
  }
  return text;
}

HexEditor::HexEditor()
    : ui::Window(QStringLiteral("HexEditor"), QStringLiteral("Hex Editor"), ui::Border::fixedsingle,
                 clientwidth, clientheight),
      dlg(this) {
  setAttribute(Qt::WA_DeleteOnClose);
  Contents = new ui::TextView(this, QStringLiteral("Contents"), ui::Pitch::fixed);
  ui::placetwips(Contents, 120, 120, 6375, 5415);
  Ok = button(this, "Ok", "Ok", 120);
  Import = button(this, "Import", "Import", 2280);
  Export = button(this, "Export", "Export", 3720);
  Cancel = button(this, "Cancel", "Cancel", 5160);
  placeat(ui::twipstopixels(designleft), ui::twipstopixels(designtop));
  connect(Ok, &QPushButton::clicked, this, guarded([this] { Ok_Click(); }));
  connect(Import, &QPushButton::clicked, this, guarded([this] { Import_Click(); }));
  connect(Export, &QPushButton::clicked, this, guarded([this] { Export_Click(); }));
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
}

void HexEditor::init() {
  const core::graphics& store = core::thegraphics();
  itemdata = store.getgitemdata(itemnum);
  // Kept beside the bytes because itemlen says how many of them count; hexdump and Ok_Click both
  // stop at the smaller of itemlen and the vector's size.
  itemlen = store.getgitemsize(itemnum);
  init_contents();
}

void HexEditor::init_contents() {
  Contents->settext(QString::fromStdString(hexdump(itemdata, itemlen)));
}

void HexEditor::Ok_Click() {
  // Bytes and size go together: the copy as long as its size says.
  core::ItemBytes bytes = itemdata;
  // The min keeps resize from padding the item with zero bytes when itemlen is larger than the
  // data.
  bytes.resize(std::min(bytes.size(), static_cast<std::size_t>(std::max(itemlen, 0))));
  bool stored = false;
  // The store can turn the bytes down by returning false or by throwing; either way stored stays
  // false and the window stays open.
  try {
    stored = storeitembytes(itemnum, bytes, PictureRebuild::forimg1);
  } catch (const core::Failure& failure) {
    ui::msgbox(QString::fromUtf8(failure.what()), ui::MessageIcon::exclamation);
  }
  // A refused copy stays in the window, to be replaced or dropped.
  if (stored)
    close();
}

void HexEditor::Export_Click() {
  dlg.title = QStringLiteral("Export");
  dlg.flags = ui::cdlOFNOverwritePrompt;
  dlg.filter = datfilter;
  dlg.filename = itemfilename(itemnum, QStringLiteral(".dat"));
  const std::optional<QString> path = dlg.showsave();
  if (!path || path->isEmpty())
    return;
  try {
    core::thegraphics().gexport_raw(itemnum, utf8(*path));
  } catch (const core::Failure& failure) {
    reportwritefailure(*path, failure.what());
  }
}

void HexEditor::Import_Click() {
  dlg.title = QStringLiteral("Import");
  dlg.filter = datfilter;
  dlg.filename = safefilename(QString::fromStdString(core::blankednumber(itemnum)) + QLatin1Char(' ') +
                              ui::fromcp1252(core::themapfile().getname(itemnum)) + QStringLiteral(".dat"));
  const std::optional<QString> path = dlg.showopen();
  if (!path || path->isEmpty())
    return;
  // Reads into locals, so a failed import cannot leave new bytes with an old length; both members
  // change together after the read has succeeded.
  core::ItemBytes bytes;
  std::int32_t length = 0;
  try {
    length = core::thegraphics().import_raw(bytes, utf8(*path), core::graphics::itemcapacity(itemnum));
  } catch (const core::RangeFailure& refusal) {
    reportimportrefusal(*path, refusal.what());
    return; // the copy stays as it was
  } catch (const core::Failure&) {
    return; // the copy stays as it was
  }
  itemdata = std::move(bytes);
  itemlen = length;
  init_contents();
}

HexEditor* openhexeditor(std::int32_t i) {
  return openitemview<HexEditor>(i);
}

} // namespace mainwindow
