#pragma once

#include "editors/objects/itemtypegrid.h"
#include "editors/tableeditor.h"

#include <array>
#include <cstdint>
#include <string>

namespace ui {
class ListBox;
class TextBox;
} // namespace ui

namespace editors {

// Renames the 200 item types of item 556 and lists the objects of a type.
class ItemTypeEditor final : public TableEditor {
  Q_OBJECT

public:
  ItemTypeEditor();

  void init() override;
  // t: the type, 0..199.
  void selectitem(std::int32_t t);

  // Index n holds the name of type n - 1 (index 0 unused).
  std::array<std::string, ItemTypeGrid::types + 1> itemtypenames;
  std::int16_t selecteditem = 0; // type + 1

  ItemTypeGrid grid;
  ui::ListBox* ItemList = nullptr;
  ui::TextBox* ItemName = nullptr;

protected:
  void confirm() override;

private:
  void ItemName_Change();
};

} // namespace editors
