/*
 * Runs the mock view on which placement coordinates are shown and dragged. A mouse press saves the
 * starting coordinates, each move computes new ones from them, writes them into the window's
 * working record and calls the window's update, which draws through the helpers here; a release
 * ends the drag and redraws once more. Two flags keep this loop stable: subchange stops refilled
 * boxes from storing again, and subclickchange keeps the dragged handle still while its own step
 * is redrawn. The record is fetched through a callback at each event, and a nullptr from it turns
 * the event into a no-op.
 */
#include "editors/placement/placementpreview.h"

#include "core/drawscope.h"
#include "core/graphics.h"
#include "core/rounding.h"
#include "editors/emptyview.h"
#include "editors/numericbox.h"
#include "platform/ui/draghandle.h"
#include "platform/ui/guard.h"
#include "platform/ui/lineshape.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/shape.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace editors {

namespace {

constexpr COLORREF handlered = RGB(255, 0, 0);
constexpr COLORREF selectyellow = RGB(255, 255, 0);
constexpr COLORREF guidecyan = RGB(128, 255, 255);
constexpr int outlinewidth = 2;

QString indexed(const char* name, int i) {
  return QString::fromLatin1("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// A table coordinate that a drag step computes, clamped into lowest..highest.
std::uint8_t dragcoordinate(float value, float lowest, float highest) {
  // Clamping comes before the cast, so the byte cannot wrap; lowest must not exceed highest. With
  // the default rounding mode a tie goes to the even number: 10.5 gives 10 and 11.5 gives 12.
  return static_cast<std::uint8_t>(std::nearbyint(std::clamp(value, lowest, highest)));
}

// The drag's new coordinate: the pointer's offset within the handle, less
// half the handle, in table units (the view is at 200 %), from the saved one.
float dragged(int pointer, std::int16_t saved) {
  // The offset counts from the handle's centre, not from the press point. A pointer at 24 with 50
  // saved gives (24 - 4) / 2 + 50 = 60, and a pointer at 4 leaves the coordinate as it was.
  return (static_cast<float>(pointer) - placementpreview::handleside / 2.0f) / 2.0f +
         static_cast<float>(saved);
}

} // namespace

SpriteSize spritesize(ViewDepth depth, std::int32_t width, std::int32_t height) {
  switch (depth) {
  case ViewDepth::D3:
    return {static_cast<double>(width), static_cast<double>(height)};
  case ViewDepth::D2:
    // A 32 x 16 sprite becomes 43 wide (42.67 rounded) and 21.33 high; the fraction of the height
    // is kept for the outline and rounded only when the sprite is drawn.
    return {static_cast<double>(core::roundhalfeven(std::int64_t{width} * 4, 3)), height * 4.0 / 3.0};
  case ViewDepth::D1:
  case ViewDepth::D0:
    break;
  }
  return {2.0 * width, 2.0 * height};
}

// The guard is held by reference, so the window's flag must outlive this object. The canvas has to
// be made first, because it fills GLocPointer, whose entries are connected below.
placementpreview::placementpreview(QWidget& window, bool& subchange, std::function<void()> update,
                                   WorkingPoints points, const Boxes& XCoord, const Boxes& YCoord)
    : QObject(&window), subchange(subchange), update(std::move(update)), points(std::move(points)),
      XCoord(XCoord), YCoord(YCoord) {
  makecanvas(window, positions, true);
  for (int i = 0; i < positions; ++i) {
    connect(GLocPointer[static_cast<std::size_t>(i)], &ui::DragHandle::MouseDown, this,
            [this, i](Qt::MouseButton button, int, int) { pointdown(i, button); });
    connect(GLocPointer[static_cast<std::size_t>(i)], &ui::DragHandle::MouseMove, this,
            [this, i](Qt::MouseButtons, int x, int y) { pointmove(i, x, y); });
    connect(GLocPointer[static_cast<std::size_t>(i)], &ui::DragHandle::MouseUp, this,
            &placementpreview::dragend);
    for (const int axis : {1, 2}) {
      ui::TextBox* box = (axis == 1 ? XCoord : YCoord)[static_cast<std::size_t>(i)];
      bindcoordinatebox(*box, [this, i, axis](std::uint8_t v) {
        // The explicit this-> matters: the constructor's parameter of the same name hides the
        // member and has already been moved from. Positions count from 0 and group points from 1,
        // with axis 1 for x and 2 for y.
        if (tables::drawlocgroup* group = this->points())
          group->setloc(static_cast<std::int16_t>(i + 1), static_cast<std::int16_t>(axis), v);
      });
    }
  }
}

placementpreview::placementpreview(QWidget& window, bool& subchange, std::function<void()> update,
                                   WorkingRectangle rectangle, bool withoutline)
    : QObject(&window), subchange(subchange), update(std::move(update)), rectangle(std::move(rectangle)) {
  makecanvas(window, 1, withoutline);
  connect(GLocPointer[0], &ui::DragHandle::MouseDown, this,
          [this](Qt::MouseButton button, int, int) { rectangledown(button); });
  connect(GLocPointer[0], &ui::DragHandle::MouseMove, this,
          [this](Qt::MouseButtons, int x, int y) { rectanglemove(x, y); });
  connect(GLocPointer[0], &ui::DragHandle::MouseUp, this, &placementpreview::dragend);
}

// A true withoutlines means "with outlines": it creates the GLocRect shapes, and false leaves that
// vector empty. Creation order is stacking order among the overlay's children, so guide lines lie
// lowest, then outlines, handles and selection boxes.
void placementpreview::makecanvas(QWidget& window, int handles, bool withoutlines) {
  window.installEventFilter(this);
  Graphic = new ui::PictureBox(&window, "Graphic");
  Graphic->setoutersize(canvaswidth, canvasheight);
  // The overlay covers the drawing area, so that its children stand in the
  // canvas's own pixels and never paint over the border.
  overlay = new QWidget(Graphic);
  overlay->setObjectName("GraphicOverlay");
  overlay->setGeometry(ui::PictureBox::border, ui::PictureBox::border, Graphic->scalewidth(),
                       Graphic->scaleheight());
  HLine1 = new ui::LineShape(overlay, "HLine1", guidecyan);
  HLine2 = new ui::LineShape(overlay, "HLine2", guidecyan);
  HLine3 = new ui::LineShape(overlay, "HLine3", guidecyan);
  VLine1 = new ui::LineShape(overlay, "VLine1", guidecyan);
  VLine2 = new ui::LineShape(overlay, "VLine2", guidecyan);
  const bool arrays = handles > 1;
  // A single handle gets the bare name, such as GLocPointer; several get an index, such as
  // GLocPointer(0).
  auto name = [arrays](const char* base, int i) {
    return arrays ? indexed(base, i) : QString::fromLatin1(base);
  };
  for (int i = 0; withoutlines && i < handles; ++i)
    GLocRect.push_back(new ui::Shape(overlay, name("GLocRect", i), handlered, outlinewidth));
  for (int i = 0; i < handles; ++i)
    GLocPointer.push_back(new ui::DragHandle(overlay, name("GLocPointer", i), handlered, handleside));
  // The selection box frames the handle, above it; it never takes the mouse.
  for (int i = 0; i < handles; ++i) {
    GSelectBox.push_back(new ui::Shape(overlay, name("GSelectBox", i), selectyellow, outlinewidth));
    GSelectBox.back()->setrect(0, 0, handleside, handleside);
  }
}

HDC placementpreview::hDC() const {
  return Graphic->hDC();
}

void placementpreview::drawbackground() {
  drawemptyview(hDC(), canvaswidth, canvasheight);
}

// Reads the live tables rather than a working copy, so the lines do not follow edits that are
// still in progress.
void placementpreview::setguidelines() {
  tables::file558& live = tables::gametables().f558;
  const tables::graphicrect& r106 = live.graphicrect(106);
  const double right = canvaswidth - 4;
  const double bottom = canvasheight - 4;
  const double horizon = 2.0 * r106.y2;
  HLine1->setends(0, horizon, right, horizon);
  HLine2->setends(0, 2.0 * live.graphicrect(109).y2, right, 2.0 * live.graphicrect(109).y2);
  HLine3->setends(0, 2.0 * live.graphicrect(112).y2, right, 2.0 * live.graphicrect(112).y2);
  // Each vertical line runs a quarter beyond the D3 front wall's bottom corner.
  auto extended = [](ui::LineShape* line, double startx, double starty, double endx, double endy) {
    // From (0, 268) to a corner at (100, 168) the line ends at (125, 143): the same direction, a
    // quarter longer.
    endx = (endx - startx) * 5 / 4 + startx;
    endy = (endy - starty) * 5 / 4 + starty;
    line->setends(startx, starty, endx, endy);
  };
  extended(VLine1, 0, bottom, 2.0 * r106.x1, horizon);
  extended(VLine2, right, bottom, 2.0 * r106.x2, horizon);
}

void placementpreview::filldistancepalette(ViewDepth depth, const DistanceTables& tables) {
  core::graphics& graphics = core::thegraphics();
  graphics.copypalette(graphics.gPALETTE_MAIN, graphics.gPALETTE_CUSTOM);
  // The two near depths keep the plain copy of the main palette.
  if (depth != ViewDepth::D3 && depth != ViewDepth::D2)
    return;
  const DistancePalette& table = depth == ViewDepth::D3 ? tables.d3 : tables.d2;
  // Colours are read from the main palette and written to the custom one, so an entry already
  // replaced never feeds a later one.
  for (int c = 0; c < 16; ++c)
    graphics.setpalette(
        graphics.gPALETTE_CUSTOM, c,
        graphics.getpalette(graphics.gPALETTE_MAIN, distancecolour(table[static_cast<std::size_t>(c)])));
}

void placementpreview::drawpointposition(int i, std::uint8_t x, std::uint8_t y, std::int32_t xoffset,
                                         ViewDepth depth, bool drawn, const PlacementSprite* sprite) {
  const auto at = static_cast<std::size_t>(i);
  {
    // The boxes only repeat the stored values: their rule has nothing to store.
    const ui::GuardScope guard(subchange);
    shownumber(*XCoord[at], x);
    shownumber(*YCoord[at], y);
  }
  // The shift applies to the drawing alone; the boxes above show the stored x. With x 100, xoffset
  // 12 and y 116 the point is (224, 232) and the handle's corner (220, 228).
  const int X = 2 * (x + xoffset);
  const int Y = 2 * y;
  placemarker(i, X - handleside / 2, Y - handleside / 2);
  GLocRect[at]->setVisible(drawn);
  GSelectBox[at]->setVisible(drawn);
  GLocPointer[at]->setVisible(drawn);
  if (!sprite)
    return;
  // The outline is placed even for a position that is not drawn; only the picture is skipped.
  const SpriteSize size = spritesize(depth, sprite->width, sprite->height);
  const double left = X - size.width / 2;
  const double top = Y - size.height;
  GLocRect[at]->setrectf(left, top, size.width, size.height);
  if (!drawn)
    return;
  core::graphics& graphics = core::thegraphics();
  const core::MirrorScope mirror(sprite->mirrored, graphics);
  // The width is whole at every depth, so its cast loses nothing, but half of an odd width leaves
  // a fraction: 43 wide at X 224 starts at 202.5, drawn from 202.
  graphics.stretchtransparentbmp(
      hDC(), sprite->item, static_cast<std::int32_t>(core::roundhalfeven(left)),
      static_cast<std::int32_t>(core::roundhalfeven(top)), static_cast<std::int32_t>(size.width),
      static_cast<std::int32_t>(core::roundhalfeven(size.height)), 0, 0, sprite->TransparentPixel);
}

// The handle must stay put during a drag step because dragged measures the pointer from the
// handle's own corner; moving it would change the offset that the next step is computed from.
void placementpreview::placemarker(int i, int left, int top) {
  const auto at = static_cast<std::size_t>(i);
  GSelectBox[at]->setrect(left, top, handleside, handleside);
  if (!subclickchange)
    GLocPointer[at]->move(left, top);
}

// The second corner is inclusive: x1 10 and x2 20 give a left edge of 20 and a width of 22, and
// equal corners give 2 pixels. A reversed pair such as 20 and 10 is treated as 20 and 21, 4 pixels
// wide. The work is done in int, so 255 + 1 does not wrap.
QRect placementpreview::placementrect(const tables::decorationinfo& placement, QPoint origin) {
  const int x1 = placement.x1;
  const int y1 = placement.y1;
  const int x2 = placement.x2 < x1 ? x1 + 1 : placement.x2;
  const int y2 = placement.y2 < y1 ? y1 + 1 : placement.y2;
  return {2 * x1 + 2 * origin.x(), 2 * y1 + 2 * origin.y(), 2 * x2 - 2 * x1 + 2, 2 * y2 - 2 * y1 + 2};
}

// Pass outlined as true only to a preview built with an outline, since GLocRect is empty
// otherwise; the same holds for hidemark.
void placementpreview::markplacement(QRect at, int markeroffset, bool outlined) {
  if (outlined) {
    GLocRect[0]->setrect(at.x(), at.y(), at.width(), at.height());
    GLocRect[0]->show();
  }
  placemarker(0, at.x() - markeroffset, at.y() - markeroffset);
  GSelectBox[0]->show();
  GLocPointer[0]->show();
}

void placementpreview::hidemark(bool outlined) {
  GLocPointer[0]->hide();
  GSelectBox[0]->hide();
  if (outlined)
    GLocRect[0]->hide();
}

void placementpreview::drawpicture(std::int32_t picture, QRect at, bool mirrored,
                                   std::int32_t TransparentPixel) {
  core::graphics& graphics = core::thegraphics();
  const core::MirrorScope mirror(mirrored, graphics);
  graphics.stretchtransparentbmp(hDC(), picture, at.x(), at.y(), at.width(), at.height(), 0, 0,
                                 TransparentPixel);
}

void placementpreview::refresh() {
  Graphic->update();
}

// Both callbacks go to bindnumber, the store first and the redraw second. The range 0 to 255 makes
// the cast to a byte lossless.
void placementpreview::bindcoordinatebox(ui::TextBox& box, std::function<void(std::uint8_t)> store) {
  bindnumber(
      box, &subchange, {Clamp::int16, 0, 255},
      [store = std::move(store)](std::int32_t v) { store(static_cast<std::uint8_t>(v)); },
      [this] { update(); });
}

void placementpreview::pointdown(int index, Qt::MouseButton button) {
  tables::drawlocgroup* group = points();
  if (button != Qt::LeftButton || !group)
    return;
  tracking = true;
  tracked = static_cast<std::int16_t>(index);
  // Every later move starts from these saved values instead of the previous step's result, so
  // rounding does not add up over a long drag.
  savedx = group->loc(static_cast<std::int16_t>(index + 1), 1);
  savedy = group->loc(static_cast<std::int16_t>(index + 1), 2);
}

void placementpreview::pointmove(int index, int x, int y) {
  tables::drawlocgroup* group = points();
  // Moves count only for the handle that was pressed, and only until tracking is cleared.
  if (tracked != index || !tracking || !group)
    return;
  // Set around the redraw alone, so that placemarker moves the selection box but not the handle;
  // it must be cleared again before dragend redraws.
  subclickchange = true;
  const auto point = static_cast<std::int16_t>(index + 1);
  group->setloc(point, 1, dragcoordinate(dragged(x, savedx), 0, 255));
  group->setloc(point, 2, dragcoordinate(dragged(y, savedy), 0, 255));
  update();
  subclickchange = false;
}

void placementpreview::rectangledown(Qt::MouseButton button) {
  tables::decorationinfo* placement = rectangle();
  if (button != Qt::LeftButton || !placement)
    return;
  tracking = true;
  savedx = placement->x1;
  savedy = placement->y1;
  // The size is signed, from -255 to 255, because the second corner may lie before the first.
  savedw = static_cast<std::int16_t>(placement->x2 - placement->x1);
  savedh = static_cast<std::int16_t>(placement->y2 - placement->y1);
}

void placementpreview::rectanglemove(int x, int y) {
  tables::decorationinfo* placement = rectangle();
  if (!tracking || !placement)
    return;
  subclickchange = true;
  // Both corners stay within 0..255, also for a reversed rectangle (negative size).
  auto lowest = [](std::int16_t size) { return static_cast<float>(std::max(0, -size)); };
  auto highest = [](std::int16_t size) { return static_cast<float>(std::min(255, 255 - size)); };
  // The rectangle moves as a whole. With savedw 30, x1 stays within 0 to 225 and x2 reaches at
  // most 255; with savedw -20, x1 stays within 20 to 255 and x2 does not fall below 0.
  placement->x1 = dragcoordinate(dragged(x, savedx), lowest(savedw), highest(savedw));
  placement->y1 = dragcoordinate(dragged(y, savedy), lowest(savedh), highest(savedh));
  placement->x2 = static_cast<std::uint8_t>(placement->x1 + savedw);
  placement->y2 = static_cast<std::uint8_t>(placement->y1 + savedh);
  update();
  subclickchange = false;
}

bool placementpreview::eventFilter(QObject* watched, QEvent* event) {
  // Only a hide made by the program itself ends the drag; one reported by the window system, such
  // as minimising, leaves the state alone. The event is still passed on to the window.
  if (event->type() == QEvent::Hide && !event->spontaneous() && watched == parent())
    tracking = false;
  return QObject::eventFilter(watched, event);
}

// With no drag step in progress, this redraw lets placemarker bring the handle to the final
// coordinates.
void placementpreview::dragend() {
  tracking = false;
  update();
}

} // namespace editors
