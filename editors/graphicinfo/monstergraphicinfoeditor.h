#pragma once

#include "editors/tableeditor.h"
#include "tables/monstergraphicinfo.h"

#include <cstdint>

namespace ui {
class ColourSwatch;
class CommandButton;
class ListBox;
class TextBox;
} // namespace ui

namespace editors {

class PreviewPane;

// The 27 monster picture layouts of item 558: sizes, graphic group,
// transparent and replacement colours, with the monster's front, side, back
// and attack pictures drawn as the record says.
class MonsterGraphicInfoEditor final : public TableEditor {
  Q_OBJECT

public:
  static constexpr int monsters = 27;
  // The front picture of a monster is item firstpicture + GraphicNum.
  static constexpr std::int32_t firstpicture = 446;

  MonsterGraphicInfoEditor();

  void init() override;
  void load_graphics();
  void selectmonstergraphicinfo(std::int16_t num);

  // Screen colour of colour c (1..13) of the palette table at light level 1;
  // black for 0 and for the 14 and 15 that a nibble can hold.
  static std::int32_t customcolor(std::int32_t c);

  WorkingCopy<tables::monstergraphicinfo, monsters> monstergraphicinfos;
  std::int16_t selectedmonstergraphicinfos = 1;

  ui::ListBox* MonsterGraphicInfoList = nullptr;
  ui::TextBox* Byte0 = nullptr;
  ui::TextBox* GraphicNum = nullptr;
  ui::TextBox* Byte2 = nullptr;
  ui::TextBox* Byte3 = nullptr;
  ui::TextBox* ColorA = nullptr;
  ui::TextBox* ColorB = nullptr;
  ui::TextBox* TransparentPixel = nullptr;
  ui::TextBox* WidthFront = nullptr;
  ui::TextBox* HeightFront = nullptr;
  ui::TextBox* WidthSide = nullptr;
  ui::TextBox* HeightSide = nullptr;
  ui::TextBox* WidthAttack = nullptr;
  ui::TextBox* HeightAttack = nullptr;
  ui::TextBox* GraphicGroup = nullptr;
  ui::ColourSwatch* BColorA = nullptr;
  ui::ColourSwatch* BColorB = nullptr;
  ui::ColourSwatch* BColorTransparent = nullptr;
  PreviewPane* GraphicA = nullptr; // front
  PreviewPane* GraphicB = nullptr; // side
  PreviewPane* GraphicC = nullptr; // back
  PreviewPane* GraphicD = nullptr; // attack
  ui::CommandButton* AutoCalcSizes = nullptr;

protected:
  void confirm() override;

private:
  tables::monstergraphicinfo& selected() {
    return monstergraphicinfos(static_cast<std::size_t>(selectedmonstergraphicinfos));
  }
  void showsizes();
  void showswatches();
  void autocalcsizes();
  void pickcolour(ui::TextBox* box, std::uint8_t colour);
};

} // namespace editors
