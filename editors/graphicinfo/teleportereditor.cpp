/*
 * Shows the fields of one animation record at a time, picked from a list of ten view locations.
 * init fills the list and selects its first row; a Click on the list then reads the record for the
 * selected row from the live table and writes its fields into the boxes. Nothing here writes back
 * to the table.
 */
#include "editors/graphicinfo/teleportereditor.h"

#include "editors/fieldrow.h"
#include "editors/numericbox.h"
#include "platform/ui/commandbutton.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

namespace editors {

namespace {

// Row k shows animation record k + 1.
constexpr const char* locationnames[] = {"D3 Center", "D3 Left",   "D3 Right", "D2 Center", "D2 Left",
                                         "D2 Right",  "D1 Center", "D1 Left",  "D1 Right",  "D0 Center"};

constexpr int rowtop = 8;
constexpr int rowstep = 24;

} // namespace

TeleporterEditor::TeleporterEditor()
    : mainwindow::EditorWindow("TeleporterEditor", "Teleporter Editor", ui::Border::fixedsingle, 345, 240) {
  CGLocationList = new ui::ListBox(this, "CGLocationList", 2);
  CGLocationList->setGeometry(8, 8, 129, 187);
  CGLocationList->setcolumnwidths("15 pt");

  // With the column at 144 the boxes start at 144 + 136 = 280 and end at 337, level with the right
  // edge of Cancel and 8 pixels inside the window.
  constexpr FieldShape rowshape{.labelwidth = 132, .boxoffset = 136, .boxwidth = 57, .labeldrop = 2};
  addfieldcolumn(*this, rowshape,
                 {{&GGraphicAddress, "GGraphicAddress", "graphic address:"},
                  {&GGraphicRand, "GGraphicRand", "graphic rand:"},
                  {&GTransparentPixel, "GTransparentPixel", "transparent pixel:"},
                  {&GGraphicNum, "GGraphicNum", "graphic num:"},
                  {&GWidth, "GWidth", "width:"},
                  {&GHeight, "GHeight", "height:"},
                  {&GSrcX, "GSrcX", "srcx:"},
                  {&GSrcY, "GSrcY", "srcy:"}},
                 144, rowtop, rowstep);

  Cancel = new ui::CommandButton(this, "Cancel", "Cancel");
  Cancel->setGeometry(248, 207, 89, 25);
  // Hides the window instead of closing it, so the object and its controls stay usable for the
  // next showing.
  connect(Cancel, &ui::CommandButton::Click, this, &QWidget::hide);
  connect(CGLocationList, &ui::ListBox::Click, this, &TeleporterEditor::CGLocationList_Click);
}

void TeleporterEditor::init() {
  // Clearing first lets init run again without doubling the rows.
  CGLocationList->clearlist();
  for (int row = 0; row < 10; ++row) {
    CGLocationList->additem();
    // The fixed leading 0 gives two digits only because the rows stop at 9.
    CGLocationList->setcell(row, 0, QStringLiteral("0%1").arg(row));
    CGLocationList->setcell(row, 1, QString::fromLatin1(locationnames[row]));
  }
  CGLocationList->setlistindex(0);
}

void TeleporterEditor::CGLocationList_Click() {
  // A negative index means no row is selected; the boxes then keep what they show. Otherwise row 0
  // reads record 1 and row 9 record 10, afresh on every Click.
  const int row = CGLocationList->listindex();
  if (row < 0)
    return;
  const tables::animationinfo& record =
      tables::gametables().f558.animationinfo(static_cast<std::int16_t>(row + 1));
  shownumber(*GGraphicAddress, record.graphicaddress);
  shownumber(*GGraphicRand, record.graphicrand);
  shownumber(*GTransparentPixel, record.TransparentPixel);
  shownumber(*GGraphicNum, record.GraphicNum);
  shownumber(*GWidth, record.width);
  shownumber(*GHeight, record.height);
  shownumber(*GSrcX, record.srcx);
  shownumber(*GSrcY, record.srcy);
}

} // namespace editors
