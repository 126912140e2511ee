#pragma once

#include "mainwindow/editorregistry.h"

#include <cstdint>

namespace ui {
class CommandButton;
class ListBox;
} // namespace ui

namespace editors {

// The 180 objects of item 559, one row each: number, item-type name and
// category. A double-click opens a new editor of the row's category; the
// editors it opened rewrite their row when confirmed.
class ObjectList final : public mainwindow::EditorWindow {
  Q_OBJECT

public:
  ObjectList();

  void init() override;
  // Rewrites row n - 1 (n = 1..180) from the live tables.
  void modifieditem(std::int16_t n);

  ui::ListBox* List = nullptr; // the control "ObjectList"
  ui::CommandButton* Ok = nullptr;
  ui::CommandButton* Cancel = nullptr;

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void List_DblClick();
};

} // namespace editors
