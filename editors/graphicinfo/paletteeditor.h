#pragma once

#include "mainwindow/editorregistry.h"

#include <QPointer>

#include <array>
#include <cstdint>

namespace ui {
class CommandButton;
class ImageSwatch;
class Label;
class Shape;
class TextBox;
} // namespace ui

namespace editors {

// The palette table of item 558 (13 colours at 7 light levels) as a grid of
// swatches, and the colour picker of the monster graphic-info editor: a new
// window for every request. Ok and "Use None" store the 91 words into the
// live table whatever the opener does afterwards; Ok also re-encodes item
// 558 and writes the chosen colour's row into the opener's box, "Use None"
// writes " 0". Cancel and the close box store nothing. No menu entry opens
// it; it is an editor window for its font and fitted captions.
class PaletteEditor final : public mainwindow::EditorWindow {
  Q_OBJECT

public:
  static constexpr int colours = 13;
  static constexpr int levels = 7;
  static constexpr int entries = colours * levels;
  static constexpr int swatchwidth = 56;
  static constexpr int swatchheight = 16;

  PaletteEditor();

  void init() override;
  // num 1..91 selects that entry, 0 nothing.
  void selectpalette(std::int16_t num);

  // Entries 1..91: (level - 1) * 13 + colour; [0] is unused.
  std::array<std::int32_t, entries + 1> palettecolors{};
  std::int16_t selectedpalette = 0;
  // The opener's box that receives the colour number; the opener may go
  // before this window does.
  QPointer<ui::TextBox> txtbox;

  std::array<ui::ImageSwatch*, entries> ColorList{};
  ui::Shape* SelectedBox = nullptr;
  ui::Shape* Border = nullptr;
  ui::TextBox* Byte0 = nullptr;
  ui::TextBox* Red = nullptr;
  ui::TextBox* Green = nullptr;
  ui::TextBox* Blue = nullptr;
  ui::CommandButton* Ok = nullptr;
  ui::CommandButton* UseNone = nullptr;
  ui::CommandButton* Cancel = nullptr;

private:
  void addnibblebox(ui::TextBox*& box, const char* name, const char* caption, int index, int shift);
  void storepalette();
  void answer(std::int16_t colour);
  void showswatch(int entry);

  std::array<ui::Label*, 4> nibblelabels{};
  bool subchange = false;
};

} // namespace editors
