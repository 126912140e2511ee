#pragma once

#include "editors/placement/distancepalettes.h"
#include "platform/gdi/gdi.h"

#include <QObject>
#include <QPoint>
#include <QRect>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace tables {
class decorationinfo;
class drawlocgroup;
} // namespace tables

namespace ui {
class DragHandle;
class LineShape;
class PictureBox;
class Shape;
class TextBox;
} // namespace ui

namespace editors {

// The rows of a placement window's group list.
inline constexpr const char* placementgroupnames[8] = {"Group 0", "Group 1", "Group 2", "Group 3",
                                                       "Group 4", "Group 5", "Group 6", "Group 7"};

// Depth of a view location, farthest first.
enum class ViewDepth { D3, D2, D1, D0 };

// A sprite drawn at a point: the point is its bottom centre.
struct PlacementSprite {
  std::int32_t item = 0;  // picture item; one without a picture draws nothing
  std::int32_t width = 0; // base size in pixels, the size at D3
  std::int32_t height = 0;
  std::int32_t TransparentPixel = 0;
  bool mirrored = false;
};

// Drawn size of a sprite by depth: D3 w x h; D2 nearest(4w / 3) x 4h / 3,
// the height not rounded; D1 and D0 2w x 2h.
struct SpriteSize {
  double width = 0;
  double height = 0;
};
SpriteSize spritesize(ViewDepth depth, std::int32_t width, std::int32_t height);

// The mock dungeon view of a placement window: the game's viewport at 200 %
// on the canvas Graphic, with red handles that the user drags and the
// window's coordinate boxes. A table coordinate v (a byte) is drawn at canvas
// pixel 2 * v; the overlay controls stand in the canvas's pixels (origin at
// the top-left of its drawing area) above what is drawn.
//
// The window supplies its full redraw (update), which every handler here ends
// with, and the working record whose coordinates the handles drag. Its update
// calls drawbackground, draws its walls (drawwalllayer) and sprites
// (drawpointposition, or placemarker and its own outline), then refresh.
//
// Point variant: five positions, each with handle, selection box and sprite
// outline (GLocPointer(0..4), GSelectBox(0..4), GLocRect(0..4)) and the
// window's XCoord(i) and YCoord(i) boxes, bound here. Rectangle variant: one
// handle and selection box, with or without an outline; the window writes
// and binds its boxes (bindcoordinatebox).
class placementpreview : public QObject {
  Q_OBJECT

public:
  static constexpr int canvaswidth = 448; // outer size; the drawing area is 444 x 268
  static constexpr int canvasheight = 272;
  static constexpr int handleside = 8;
  static constexpr int positions = 5;

  // The working points (point p of the group is position p - 1) or
  // rectangle; nullptr when the window has none to edit (nothing is dragged
  // and the boxes store nothing).
  using WorkingPoints = std::function<tables::drawlocgroup*()>;
  using WorkingRectangle = std::function<tables::decorationinfo*()>;
  using Boxes = std::array<ui::TextBox*, positions>;

  // subchange is the window's guard; the controls are made as children of window.
  placementpreview(QWidget& window, bool& subchange, std::function<void()> update, WorkingPoints points,
                   const Boxes& XCoord, const Boxes& YCoord);
  placementpreview(QWidget& window, bool& subchange, std::function<void()> update, WorkingRectangle rectangle,
                   bool withoutline);

  ui::PictureBox* Graphic = nullptr;
  std::vector<ui::DragHandle*> GLocPointer;
  std::vector<ui::Shape*> GSelectBox;
  std::vector<ui::Shape*> GLocRect; // empty for a rectangle window without outline
  ui::LineShape* HLine1 = nullptr;
  ui::LineShape* HLine2 = nullptr;
  ui::LineShape* HLine3 = nullptr;
  ui::LineShape* VLine1 = nullptr;
  ui::LineShape* VLine2 = nullptr;

  // Drag state: tracking from a left press on a handle to the next release;
  // subclickchange while one drag step is applied, during which the redraw
  // leaves the handle where the drag began.
  bool tracking = false;
  std::int16_t tracked = 0;
  std::int16_t savedx = 0;
  std::int16_t savedy = 0;
  std::int16_t savedw = 0;
  std::int16_t savedh = 0;
  bool subclickchange = false;

  HDC hDC() const;

  // Main palette; the canvas black, the ceiling (item 76) at (0, 0) and the
  // floor (item 75) at (0, 132), both at 200 %.
  void drawbackground();
  // The guide lines from graphic rectangles 106, 109 and 112; once per init.
  void setguidelines();
  // The scratch palette: a copy of the main one, with colours 0 to 15 taken
  // from the D3 table at D3 and from the D2 table at D2.
  static void filldistancepalette(ViewDepth depth, const DistanceTables& tables);
  // Point variant, position i (0 to 4) at table point (x, y) shifted by
  // xoffset: boxes, selection box, handle, outline and (when drawn) the
  // sprite, in the current palette; sprite nullptr for a window without one.
  void drawpointposition(int i, std::uint8_t x, std::uint8_t y, std::int32_t xoffset, ViewDepth depth,
                         bool drawn, const PlacementSprite* sprite);
  // Selection box i with its top-left at (left, top), and the handle too
  // unless a drag step is being applied.
  void placemarker(int i, int left, int top);
  // The canvas rectangle of a placement counted from viewport point origin;
  // a reversed placement is drawn one viewport pixel beyond its first corner.
  static QRect placementrect(const tables::decorationinfo& placement, QPoint origin = {});
  // Marks rectangle at: selection box and handle markeroffset up and left of
  // its corner, and the red outline when outlined; hidemark takes them away.
  void markplacement(QRect at, int markeroffset, bool outlined);
  void hidemark(bool outlined);
  // Stretches picture transparently into at, mirrored when asked.
  void drawpicture(std::int32_t picture, QRect at, bool mirrored, std::int32_t TransparentPixel);
  // Repaints the canvas; the end of every redraw.
  void refresh();

  // The coordinate-box rule: a Change while subchange is clear reads the box
  // through clampint 0..255, stores the byte and redraws, under the guard.
  void bindcoordinatebox(ui::TextBox& box, std::function<void(std::uint8_t)> store);

protected:
  // A window that closes keeps no drag that a later press would continue.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void makecanvas(QWidget& window, int handles, bool withoutlines);
  void pointdown(int index, Qt::MouseButton button);
  void pointmove(int index, int x, int y);
  void rectangledown(Qt::MouseButton button);
  void rectanglemove(int x, int y);
  void dragend();

  QWidget* overlay = nullptr;
  bool& subchange;
  std::function<void()> update;
  WorkingPoints points;
  WorkingRectangle rectangle;
  Boxes XCoord{};
  Boxes YCoord{};
};

} // namespace editors
