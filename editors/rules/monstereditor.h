#pragma once

#include "editors/packedword.h"
#include "editors/tableeditor.h"
#include "tables/monster.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace ui {
class CheckBox;
class ListBox;
class TextBox;
} // namespace ui

namespace editors {

// The 27 creature types of item 559: their bytes, the two flag words with a
// control per field, and the four words of nibbles.
class MonsterEditor final : public TableEditor {
  Q_OBJECT

public:
  MonsterEditor();
  ~MonsterEditor() override;

  void init() override;
  void selectmonster(std::int16_t num);

  WorkingCopy<tables::monster, 27> monsters;
  std::int16_t selectedmonster = 0;

  ui::ListBox* MonsterList = nullptr;
  ui::TextBox* Word2 = nullptr;
  ui::TextBox* Space = nullptr;
  std::array<ui::CheckBox*, 11> CBW2{};
  ui::TextBox* Word4 = nullptr;
  ui::TextBox* W4FrontGraphics = nullptr;
  ui::TextBox* W4XShiftGroup = nullptr;
  ui::TextBox* W4YShiftGroup = nullptr;

protected:
  void confirm() override;

private:
  tables::monster& selected() { return monsters(static_cast<std::size_t>(selectedmonster)); }
  void addbyteboxes();
  void addword2();
  void addword4();
  void addnibbles();

  // Each byte box and the member it shows.
  struct ByteBox {
    ui::TextBox* box;
    std::uint8_t tables::monster::*member;
  };
  std::vector<ByteBox> byteboxes;
  int nextlabel = 0;
  QString nextlabelname();

  std::unique_ptr<PackedWord> word2;
  std::unique_ptr<PackedWord> word4;
  std::array<std::unique_ptr<PackedWord>, 4> nibblewords;
};

} // namespace editors
