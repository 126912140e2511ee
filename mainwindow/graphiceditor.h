#pragma once

#include "core/itembytes.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/window.h"

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class QPushButton;

namespace ui {
class CentredLabel;
class ColourSwatch;
class PictureBox;
} // namespace ui

namespace mainwindow {

// Where the picture view puts its controls for a stored picture of w x h
// pixels (0 x 0 without one), in pixels.
struct GraphicEditorLayout {
  int boxwidth = 0; // Graphic's outer size: the picture plus its border
  int boxheight = 0;
  int X = 0;          // right edge of the picture area, at least 337
  int Y = 0;          // bottom edge of the picture area, at least 297
  int swatchleft = 0; // ColorButton(k), TransButton, ST1
  int buttontop = 0;  // Ok, Import, Export, Cancel
  int importleft = 0;
  int exportleft = 0;
  int cancelleft = 0;
  int outerwidth = 0; // the window with its frame
  int outerheight = 0;
};

GraphicEditorLayout graphiceditorlayout(int picturewidth, int pictureheight);

// The picture view of one IMG1 item: the picture in the palette the program
// gives the item, the palette's 16 colours and, for monster pictures, the
// monster's transparent colour. Works on a copy of the item's bytes: Import
// replaces the copy, Ok stores it, Cancel drops it. A new window per request,
// deleted when closed.
class GraphicEditor final : public ui::Window {
public:
  // Frame of a fixed single border: 3 pixels each side, a 19-pixel caption.
  static constexpr int framewidth = 6;
  static constexpr int frameheight = 25;

  GraphicEditor();

  std::int16_t itemnum = 0;
  core::ItemBytes itemdata;
  std::int32_t itemlen = 0;
  // Colour numbers 0..15 of the sampled picture, top line first.
  std::vector<std::uint8_t> pixelarray;

  // Takes the copy of item itemnum, then init_contents. Throws
  // core::IndexFailure for an item outside the open file.
  void init();
  // Palette rule, swatches, layout for the stored picture's size, and the
  // stored picture drawn.
  void init_contents();
  // Samples the picture loaded into Graphic into pixelarray.
  void generatepixelarray();

  // The window's size with its frame, as the layout sets it.
  int outerwidth() const { return width() + framewidth; }
  int outerheight() const { return height() + frameheight; }

  // The name Import and Export propose: " 12 [name] detail.bmp" for item 12.
  QString proposedfilename() const;

  ui::PictureBox* Graphic = nullptr;
  std::array<ui::ColourSwatch*, 16> ColorButton{};
  ui::ColourSwatch* TransButton = nullptr;
  ui::CentredLabel* ST1 = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Import = nullptr;
  QPushButton* Export = nullptr;
  QPushButton* Cancel = nullptr;
  ui::FileDialog dlg;

private:
  // Makes the item's palette current (the custom palette built for monster pictures).
  void applypaletterule();
  void setoutersize(int outerwidth, int outerheight);

  QImage loadedpicture; // the last imported file, as read

  void Ok_Click();
  void Import_Click();
  void Export_Click();
};

// Opens a new picture view of the item, shown modeless with the keyboard
// focus on Cancel; nullptr (nothing shown) for an item outside the open file.
GraphicEditor* opengraphiceditor(std::int32_t item);

} // namespace mainwindow
