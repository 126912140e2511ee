#pragma once

#include "core/itembytes.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/window.h"

#include <cstdint>
#include <string>

class QPushButton;

namespace ui {
class TextView;
}

namespace mainwindow {

// The dump of the first length bytes (never past the end of bytes): lines of
// a 4-digit hexadecimal offset (modulo 65536), " :: " and up to 16 bytes as
// two upper-case digits, each followed by a blank except the 16th, which ends
// the line with CR LF and the next line's offset.
std::string hexdump(const core::ItemBytes& bytes, std::int32_t length);

// One item as a hex dump, on a private copy of its bytes: Import replaces the
// copy, Export writes the stored item, Ok stores the copy, Cancel (or the
// close box) drops it. A new window for every request; it deletes itself when
// closed.
class HexEditor final : public ui::Window {
  Q_OBJECT

public:
  HexEditor();

  std::int16_t itemnum = 0;
  core::ItemBytes itemdata;
  std::int32_t itemlen = 0;

  // Takes the copy of item itemnum and shows its dump.
  void init();
  void init_contents();

  ui::TextView* Contents = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Import = nullptr;
  QPushButton* Export = nullptr;
  QPushButton* Cancel = nullptr;
  ui::FileDialog dlg;

private:
  void Ok_Click();
  void Import_Click();
  void Export_Click();
};

// A new hex view of item i, filled and shown modeless.
HexEditor* openhexeditor(std::int32_t i);

} // namespace mainwindow
