#pragma once

#include "editors/packedword.h"
#include "editors/tableeditor.h"
#include "tables/itemgraphicinfo.h"

#include <cstdint>
#include <memory>

namespace ui {
class CheckBox;
class ListBox;
class TextBox;
} // namespace ui

namespace editors {

class PreviewPane;

// The 85 floor-item picture layouts of item 558, with the item's floor
// picture and, when it has one, its niche picture at twice the recorded size.
class ItemGraphicInfoEditor final : public TableEditor {
  Q_OBJECT

public:
  static constexpr int items = 85;
  // The floor picture of a record is item firstpicture + GraphicNum, its
  // niche picture the next item.
  static constexpr std::int32_t firstpicture = 360;

  ItemGraphicInfoEditor();
  ~ItemGraphicInfoEditor() override;

  void init() override;
  void selectitemgraphicinfo(std::int16_t n);
  void load_graphics();

  WorkingCopy<tables::itemgraphicinfo, items> itemgraphicinfos;
  std::int16_t selecteditemgraphicinfos = 1;

  ui::ListBox* ItemGraphicInfoList = nullptr;
  ui::TextBox* GraphicNum = nullptr;
  ui::TextBox* GraphicOffset = nullptr;
  ui::TextBox* GWidth = nullptr;
  ui::TextBox* GHeight = nullptr;
  ui::TextBox* Byte4 = nullptr;
  ui::TextBox* FloorItemGroup = nullptr;
  ui::CheckBox* CBNicheView = nullptr;
  ui::CheckBox* CBMirrored = nullptr;
  PreviewPane* GraphicA = nullptr; // front
  PreviewPane* GraphicB = nullptr; // niche

protected:
  void confirm() override;

private:
  tables::itemgraphicinfo& selected() {
    return itemgraphicinfos(static_cast<std::size_t>(selecteditemgraphicinfos));
  }

  std::unique_ptr<PackedWord> byte4;
};

} // namespace editors
