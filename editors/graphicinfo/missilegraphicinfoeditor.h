#pragma once

#include "editors/packedword.h"
#include "editors/tableeditor.h"
#include "tables/missilegraphicinfo.h"

#include <cstdint>
#include <memory>

namespace ui {
class CheckBox;
class ListBox;
class TextBox;
} // namespace ui

namespace editors {

class PreviewPane;

// The 14 missile picture layouts of item 558, with the missile's back, front
// and side pictures as its flags say.
class MissileGraphicInfoEditor final : public TableEditor {
  Q_OBJECT

public:
  static constexpr int missiles = 14;
  // The back picture of a record is item firstpicture + GraphicNum; the
  // front and the side pictures follow when the record has them.
  static constexpr std::int32_t firstpicture = 316;

  MissileGraphicInfoEditor();
  ~MissileGraphicInfoEditor() override;

  void init() override;
  void load_graphics();
  void selectmissilegraphicinfo(std::int16_t num);

  WorkingCopy<tables::missilegraphicinfo, missiles> missilegraphicinfos;
  std::int16_t selectedmissilegraphicinfos = 1;

  ui::ListBox* MissileGraphicInfoList = nullptr;
  ui::TextBox* GraphicNum = nullptr;
  ui::TextBox* GraphicOffset = nullptr;
  ui::TextBox* GWidth = nullptr;
  ui::TextBox* GHeight = nullptr;
  ui::TextBox* Byte4 = nullptr;
  ui::TextBox* Byte5 = nullptr;
  ui::CheckBox* CBAnimate = nullptr;
  ui::CheckBox* CBFrontView = nullptr;
  ui::CheckBox* CBSideView = nullptr;
  ui::CheckBox* CBSpell = nullptr;
  PreviewPane* GraphicA = nullptr; // back
  PreviewPane* GraphicB = nullptr; // front
  PreviewPane* GraphicC = nullptr; // side

protected:
  void confirm() override;

private:
  tables::missilegraphicinfo& selected() {
    return missilegraphicinfos(static_cast<std::size_t>(selectedmissilegraphicinfos));
  }

  std::unique_ptr<PackedWord> spell;
  std::unique_ptr<PackedWord> byte5;
};

} // namespace editors
