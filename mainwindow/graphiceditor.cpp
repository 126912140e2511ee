/*
 * Shows one stored picture item in a window sized to it and lets the user swap the picture from a
 * file or write it out. Set itemnum first, then call init, which copies the item's bytes and
 * leaves palette, layout and drawing to init_contents. An import runs from the chosen file through
 * loadedpicture and pixelarray to new bytes in itemdata; the store sees them once Ok_Click passes
 * them to storeitembytes. The current palette lives in the shared core::graphics store, so the
 * item's palette is applied before colours are read or pixels matched.
 */
#include "mainwindow/graphiceditor.h"
#include "mainwindow/itemview.h"

#include "core/failures.h"
#include "core/graphics.h"
#include "core/mapfile.h"
#include "core/numbertext.h"
#include "mainwindow/bmpimport.h"
#include "mainwindow/handlerguard.h"
#include "mainwindow/itempalette.h"
#include "mainwindow/itempopup.h"
#include "mainwindow/itemstorage.h"
#include "platform/ui/centredlabel.h"
#include "platform/ui/codepage.h"
#include "platform/ui/colourswatch.h"
#include "platform/ui/geometry.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/picturebox.h"

#include <QPushButton>

#include <algorithm>
#include <exception>

namespace mainwindow {

namespace {

const QString bmpfilter = QStringLiteral("*.bmp|*.bmp|All Files (*.*)|*.*");

// Designed place and outer size, in twips.
constexpr int designleft = 765, designtop = 1035, designwidth = 6945, designheight = 5145;
constexpr int swatchleft = 5280, swatchtop = 120, swatchstep = 240, swatchwidth = 1575, swatchheight = 255;
constexpr int buttontop = 4680, buttonwidth = 1335, buttonheight = 375;

// Pictures up to this size keep the designed places.
constexpr int minimumx = 337, minimumy = 297;

constexpr COLORREF magenta = RGB(255, 0, 255);

QPushButton* button(QWidget* parent, const char* name, int lefttwips) {
  auto* made = new QPushButton(QString::fromLatin1(name), parent);
  made->setObjectName(QString::fromLatin1(name));
  ui::placetwips(made, lefttwips, buttontop, buttonwidth, buttonheight);
  return made;
}

} // namespace

// Control places and window size hang on X and Y, so a large picture pushes the swatches right and
// the buttons down while the gaps stay the same. At the minimum, X = 337 and Y = 297 give
// swatchleft 352 and buttontop 312, the same places as the twip constants at 15 twips to a pixel
// (5280 / 15 and 4680 / 15). A box 400 pixels wide gives X = 400 and swatchleft 415.
GraphicEditorLayout graphiceditorlayout(int picturewidth, int pictureheight) {
  GraphicEditorLayout layout;
  layout.boxwidth = picturewidth + 2 * ui::PictureBox::border;
  layout.boxheight = pictureheight + 2 * ui::PictureBox::border;
  layout.X = std::max(minimumx, layout.boxwidth);
  layout.Y = std::max(minimumy, layout.boxheight);
  layout.swatchleft = layout.X + 15;
  layout.buttontop = layout.Y + 15;
  layout.importleft = layout.X - 161;
  layout.exportleft = layout.X - 65;
  layout.cancelleft = layout.X + 31;
  // The width must clear ST1, the widest control on the right: at X = 337 the outer width is 473,
  // less the 6-pixel frame 467, and ST1 ends at 352 + 113 = 465.
  layout.outerwidth = layout.X + 136;
  layout.outerheight = layout.Y + 73;
  return layout;
}

GraphicEditor::GraphicEditor()
    : ui::Window("GraphicEditor", "Graphic Editor", ui::Border::fixedsingle,
                 ui::twipstopixels(designwidth) - framewidth, ui::twipstopixels(designheight) - frameheight),
      dlg(this) {
  setAttribute(Qt::WA_DeleteOnClose);
  placeat(ui::twipstopixels(designleft), ui::twipstopixels(designtop));

  Graphic = new ui::PictureBox(this, "Graphic");
  Graphic->move(ui::twipstopixels(120), ui::twipstopixels(120));
  // The button face, as an empty picture box shows it.
  Graphic->setbackcolor(RGB(212, 208, 200));
  Graphic->setoutersize(2 * ui::PictureBox::border, 2 * ui::PictureBox::border);

  for (int k = 0; k < 16; ++k) {
    ColorButton[static_cast<std::size_t>(k)] =
        new ui::ColourSwatch(this, QStringLiteral("ColorButton(%1)").arg(k));
    // The step of 240 twips is less than the height of 255, so neighbouring swatches overlap by
    // one pixel. The last starts at 120 + 15 * 240 = 3720 and ends at 3975, above ST1 at 4080.
    ui::placetwips(ColorButton[static_cast<std::size_t>(k)], swatchleft, swatchtop + swatchstep * k,
                   swatchwidth, swatchheight);
  }
  TransButton = new ui::ColourSwatch(this, "TransButton", magenta);
  ui::placetwips(TransButton, swatchleft, 4320, swatchwidth, swatchheight);
  ST1 = new ui::CentredLabel(this, "ST1", "transparent pixel");
  ui::placetwips(ST1, swatchleft, 4080, 1695, 255);

  Ok = button(this, "Ok", 120);
  Import = button(this, "Import", 2640);
  Export = button(this, "Export", 4080);
  Cancel = button(this, "Cancel", 5520);

  connect(Ok, &QPushButton::clicked, this, guarded([this] { Ok_Click(); }));
  connect(Import, &QPushButton::clicked, this, guarded([this] { Import_Click(); }));
  connect(Export, &QPushButton::clicked, this, guarded([this] { Export_Click(); }));
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
}

void GraphicEditor::init() {
  const core::graphics& store = core::thegraphics();
  itemdata = store.getgitemdata(itemnum);
  itemlen = store.getgitemsize(itemnum);
  init_contents();
}

void GraphicEditor::applypaletterule() {
  // When no value comes back, TransButton keeps the colour it had, which is the constructor's
  // magenta if none was set since.
  if (const std::optional<std::int32_t> transparent = applyitempalette(itemnum))
    TransButton->setbackcolor(static_cast<COLORREF>(*transparent));
}

void GraphicEditor::setoutersize(int outerwidth, int outerheight) {
  // The layout counts the frame but setFixedSize takes the size without it; outerwidth() and
  // outerheight() add it back.
  setFixedSize(outerwidth - framewidth, outerheight - frameheight);
}

void GraphicEditor::init_contents() {
  core::graphics& store = core::thegraphics();
  // Must come before the swatches are filled: they read store.curPalette, which this call switches
  // to the item's palette.
  applypaletterule();
  for (int k = 0; k < 16; ++k)
    ColorButton[static_cast<std::size_t>(k)]->setbackcolor(
        static_cast<COLORREF>(store.getpalette(store.curPalette, k)));

  const GraphicEditorLayout layout =
      graphiceditorlayout(store.getgbitmapwidth(itemnum), store.getgbitmapheight(itemnum));
  Graphic->setoutersize(layout.boxwidth, layout.boxheight);
  for (ui::ColourSwatch* swatch : ColorButton)
    swatch->move(layout.swatchleft, swatch->y());
  TransButton->move(layout.swatchleft, TransButton->y());
  ST1->move(layout.swatchleft, ST1->y());
  // Ok keeps its left edge and only follows the button row down; the other three also shift with
  // the picture's width.
  Ok->move(Ok->x(), layout.buttontop);
  Import->move(layout.importleft, layout.buttontop);
  Export->move(layout.exportleft, layout.buttontop);
  Cancel->move(layout.cancelleft, layout.buttontop);
  setoutersize(layout.outerwidth, layout.outerheight);

  Graphic->Cls();
  store.drawbmp(Graphic->hDC(), itemnum);
  Graphic->update();
}

void GraphicEditor::generatepixelarray() {
  // The file's picture as loaded, colour table and all, as Graphic shows it.
  pixelarray = mainwindow::generatepixelarray(loadedpicture.isNull() ? Graphic->picture() : loadedpicture);
}

QString GraphicEditor::proposedfilename() const {
  // A map name may hold characters that would change the chosen folder.
  return safefilename(QString::fromStdString(core::blankednumber(itemnum)) + QLatin1Char(' ') +
                      ui::fromcp1252(core::themapfile().getname(itemnum)) + QStringLiteral(".bmp"));
}

void GraphicEditor::Ok_Click() {
  // Trims a local copy, so itemdata stays whole if the store refuses. Only an itemlen shorter than
  // the data trims it; a negative one, or one past the end, leaves the bytes as they are.
  core::ItemBytes bytes = itemdata;
  if (itemlen >= 0 && static_cast<std::size_t>(itemlen) < bytes.size())
    bytes.resize(static_cast<std::size_t>(itemlen));
  // A refusal shows its message; the window stays so the copy is not lost.
  if (storeitembytes(itemnum, bytes, PictureRebuild::always))
    close();
}

void GraphicEditor::Export_Click() {
  dlg.title = QStringLiteral("Export");
  dlg.flags = ui::cdlOFNOverwritePrompt;
  dlg.filter = bmpfilter;
  dlg.filename = proposedfilename();
  const std::optional<QString> chosen = dlg.showsave();
  if (!chosen || chosen->isEmpty())
    return;
  // The stored item, not the window's copy.
  exportpicturefile(itemnum, *chosen);
}

void GraphicEditor::Import_Click() {
  dlg.title = QStringLiteral("Import");
  dlg.filter = bmpfilter;
  dlg.filename = proposedfilename();
  const std::optional<QString> chosen = dlg.showopen();
  if (!chosen || chosen->isEmpty())
    return;
  // Another view may have switched the shared palette since this window was filled, so the item's
  // own is made current again before the pixels are matched.
  applypaletterule();
  QImage picture;
  // itemdata, itemlen and the shown picture are still untouched here, so both returns below leave
  // the old copy in place.
  try {
    picture = loadpicturefile(*chosen);
  } catch (const core::RangeFailure& failure) {
    // An IMG1 item holds 1..320 x 1..200 pixels; a bigger one would be stored undecodable.
    ui::msgbox(QString::fromUtf8(failure.what()) + QStringLiteral("\r\nThe picture was not imported."),
               ui::MessageIcon::exclamation);
    return;
  } catch (const core::Failure&) {
    return; // not a picture: nothing changes
  }
  Graphic->setautosize(true);
  Graphic->setpicture(picture);
  Graphic->setautosize(false);
  update();

  // Set before generatepixelarray, which prefers loadedpicture to the box's own picture; in the
  // other order a second import would sample the first one's picture.
  loadedpicture = picture;
  generatepixelarray();
  try {
    itemdata = core::thegraphics().encode_img1(pixelarray, picture.width(), picture.height());
    itemlen = static_cast<std::int32_t>(itemdata.size());
  } catch (const core::Failure&) {
  }
  pixelarray.clear();
}

GraphicEditor* opengraphiceditor(std::int32_t item) {
  GraphicEditor* editor = openitemview<GraphicEditor>(item);
  if (editor)
    editor->Cancel->setFocus();
  return editor;
}

} // namespace mainwindow
