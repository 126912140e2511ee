/*
 * Decodes an item's packed bytes into lines of text and shows them in a small fixed window. The
 * constructor builds the controls, and init then fetches the size and bytes of the item in itemnum
 * from the shared graphics store, so itemnum must be set before init runs.
 */
#include "mainwindow/texteditor.h"
#include "mainwindow/itemview.h"

#include "core/failures.h"
#include "core/graphics.h"
#include "platform/ui/geometry.h"
#include "platform/ui/textview.h"

#include <QPushButton>

#include <algorithm>

namespace mainwindow {

namespace {
// The client area holds the controls with an 8-pixel margin.
constexpr int clientwidth = 297, clientheight = 329;

QPushButton* button(QWidget* parent, const char* name, int lefttwips) {
  auto* pushbutton = new QPushButton(QString::fromLatin1(name), parent);
  pushbutton->setObjectName(QString::fromLatin1(name));
  ui::placetwips(pushbutton, lefttwips, 4440, 1335, 375);
  return pushbutton;
}
} // namespace

std::string decodetxt1(const core::ItemBytes& bytes, std::int32_t length) {
  // A negative length becomes 0 before the cast, which would otherwise make it huge. Length 10
  // with 4 bytes reads 4.
  const std::size_t count = std::min(bytes.size(), static_cast<std::size_t>(std::max(length, 0)));
  std::string text;
  text.reserve(count + count / 8);
  for (std::size_t i = 0; i < count; ++i) {
    // Byte 0xC1 gives "A" and then a line end.
    text += static_cast<char>(bytes[i] & 0x7F);
    if (bytes[i] & 0x80)
      text += "\r\n";
  }
  return text;
}

TextEditor::TextEditor()
    : ui::Window(QStringLiteral("TextEditor"), QStringLiteral("Text Editor"), ui::Border::fixedsingle,
                 clientwidth, clientheight) {
  // A pointer to this window is dead once it has closed.
  setAttribute(Qt::WA_DeleteOnClose);
  Text = new ui::TextView(this, QStringLiteral("Text"));
  ui::placetwips(Text, 120, 120, 4215, 4215);
  Ok = button(this, "Ok", 120);
  Cancel = button(this, "Cancel", 3000);
  connect(Ok, &QPushButton::clicked, this, &QWidget::close);
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
}

void TextEditor::init() {
  const core::graphics& store = core::thegraphics();
  itemlen = store.getgitemsize(itemnum);
  itemdata = store.getgitemdata(itemnum);
  const std::string text = decodetxt1(itemdata, itemlen);
  // The decoded characters are all below 0x80, so Latin-1 maps each one unchanged.
  Text->settext(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

TextEditor* opentexteditor(std::int32_t i) {
  return openitemview<TextEditor>(i);
}

} // namespace mainwindow
