#pragma once

#include "core/itembytes.h"
#include "platform/ui/window.h"

#include <cstdint>
#include <string>

class QPushButton;

namespace ui {
class TextView;
}

namespace mainwindow {

// A TXT1 item's text: one character per byte, its low seven bits; a byte with
// the top bit set ends its line (CR LF after the character). Only the first
// length bytes are read, never past the end of bytes.
std::string decodetxt1(const core::ItemBytes& bytes, std::int32_t length);

// A TXT1 item shown as text; it only shows, Ok and Cancel just close. A new
// window for every request; it deletes itself when closed.
class TextEditor final : public ui::Window {
  Q_OBJECT

public:
  TextEditor();

  std::int16_t itemnum = 0;
  std::int32_t itemlen = 0;
  core::ItemBytes itemdata;

  // Takes the item's bytes once and shows their text.
  void init();

  ui::TextView* Text = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;
};

// A new text view of item i, filled and shown modeless.
TextEditor* opentexteditor(std::int32_t i);

} // namespace mainwindow
