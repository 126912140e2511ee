#pragma once

#include "mainwindow/editorregistry.h"

#include <array>

namespace ui {
class CommandButton;
class ListBox;
class TextBox;
} // namespace ui

namespace editors {

// The teleporter animation records 1..10 of item 558, one per view location,
// shown read-only from the live table: no working copy, no Ok.
class TeleporterEditor final : public mainwindow::EditorWindow {
  Q_OBJECT

public:
  TeleporterEditor();

  void init() override;

  ui::ListBox* CGLocationList = nullptr;
  ui::TextBox* GGraphicAddress = nullptr;
  ui::TextBox* GGraphicRand = nullptr;
  ui::TextBox* GTransparentPixel = nullptr;
  ui::TextBox* GGraphicNum = nullptr;
  ui::TextBox* GWidth = nullptr;
  ui::TextBox* GHeight = nullptr;
  ui::TextBox* GSrcX = nullptr;
  ui::TextBox* GSrcY = nullptr;
  ui::CommandButton* Cancel = nullptr;

private:
  void CGLocationList_Click();
};

} // namespace editors
