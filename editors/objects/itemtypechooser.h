#pragma once

#include "editors/objects/itemtypegrid.h"
#include "mainwindow/editorregistry.h"

#include <QPointer>

#include <cstdint>

namespace tables {
class obj;
}

namespace ui {
class CommandButton;
class TextBox;
} // namespace ui

namespace editors {

// Picks an item type for an object editor, made per request: Ok writes the
// type into the opener's working object and its item-type box.
class ItemTypeChooser final : public mainwindow::EditorWindow {
  Q_OBJECT

public:
  ItemTypeChooser();

  // The opener: its working object record and its item-type box. While the
  // opener window stands they lead to its data; once it has closed, Ok only
  // closes the chooser.
  void setopener(QWidget* openerwindow, tables::obj* openerobj, ui::TextBox* openerbox);

  void init() override;
  // t: the type, 0..199; any other number changes nothing.
  void selectitem(std::int32_t t);

  tables::obj* obj = nullptr;
  QPointer<ui::TextBox> textfield;
  std::int32_t selecteditem = 0;

  ItemTypeGrid grid;
  ui::TextBox* ItemName = nullptr;
  ui::CommandButton* Ok = nullptr;
  ui::CommandButton* Cancel = nullptr;

private:
  void Ok_Click();

  QPointer<QWidget> opener;
};

} // namespace editors
