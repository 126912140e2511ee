/*
 * Drives the picture view of single items: which palette it shows, how it is laid out, and what
 * Import, Export, Ok and Cancel do to the stored item. The view works on its own copy, itemdata
 * and itemlen: Import replaces the copy, Ok writes it to the store, Export reads the store and not
 * the copy. The tests build small BMP files in memory, queue the file dialog's answer with
 * answer(), click the button and then compare the copy, the store and the box. The current palette
 * belongs to the one shared store, so several tests switch it first and check that the view sets
 * it again.
 */
#include "mainwindowfixture.h"

#include "core/drawscope.h"
#include "mainwindow/graphiceditor.h"
#include "mainwindow/itemstorage.h"
#include "platform/ui/colourswatch.h"
#include "platform/ui/picturebox.h"
#include "tables/gametables.h"

#include <QPointer>
#include <QPushButton>

namespace mainwindowtests {
namespace {

using mainwindow::GraphicEditor;
using mainwindow::opengraphiceditor;

core::graphics& store() {
  return core::thegraphics();
}

// Screen colour (red low) of the 24-bit triple.
COLORREF rgb(int r, int g, int b) {
  // Only the low 8 bits of each part are kept. Red is the lowest byte: rgb(255, 182, 0) is
  // 0x0000B6FF.
  return RGB(static_cast<BYTE>(r), static_cast<BYTE>(g), static_cast<BYTE>(b));
}

// Low byte first, as BMP fields are stored: 1078 is appended as 0x36, 0x04.
void put16(std::vector<std::uint8_t>& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}
// Four bytes, low byte first; anything above 32 bits is dropped.
void put32(std::vector<std::uint8_t>& out, std::int64_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// An uncompressed bottom-up BMP of 24 or 8 bits per pixel. colours are
// screen colours; for 8 bits, indices pick from them as the colour table.
std::vector<std::uint8_t> bmpfile(int width, int height, int bits, const std::vector<COLORREF>& colours,
                                  const std::vector<int>& indices = {}) {
  // Each row is filled up to a multiple of 4 bytes: 3 pixels of 24 bits take 9 bytes and get 12, 3
  // pixels of 8 bits take 3 and get 4.
  const int stride = ((width * bits / 8) + 3) & ~3;
  const int tableentries = bits == 8 ? static_cast<int>(colours.size()) : 0;
  // The pixels follow the two headers and the colour table: at 54 for 24 bits, at 54 + 4 * 3 = 66
  // for 8 bits with three colours.
  const int offset = 14 + 40 + 4 * tableentries;
  std::vector<std::uint8_t> out{'B', 'M'};
  put32(out, offset + stride * height);    // file size
  put32(out, 0);                           // reserved
  put32(out, offset);                      // pixel data offset
  put32(out, 40);                          // header size
  put32(out, width);                       // width
  put32(out, height);                      // height, positive: bottom-up
  put16(out, 1);                           // planes
  put16(out, bits);                        // bits per pixel
  put32(out, 0);                           // BI_RGB
  put32(out, stride * height);             // image size
  put32(out, 2835);                        // x pixels per metre
  put32(out, 2835);                        // y pixels per metre
  put32(out, tableentries);                // colours used
  put32(out, 0);                           // colours important
  for (int i = 0; i < tableentries; ++i) { // blue, green, red, 0
    const COLORREF c = colours[static_cast<std::size_t>(i)];
    out.insert(out.end(), {GetBValue(c), GetGValue(c), GetRValue(c), 0});
  }
  // The callers list the top row first, the file wants the bottom row first. In a 3 x 2 picture
  // the first pixel written is therefore number 3.
  for (int y = height - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row;
    for (int x = 0; x < width; ++x) {
      const std::size_t at = static_cast<std::size_t>(y * width + x);
      if (bits == 8) {
        // With 8 bits there must be one index for each pixel; with 24 bits colours itself must
        // hold width * height entries.
        row.push_back(static_cast<std::uint8_t>(indices[at]));
      } else {
        const COLORREF c = colours[at];
        row.insert(row.end(), {GetBValue(c), GetGValue(c), GetRValue(c)});
      }
    }
    // The padding bytes that bring the row to the stride.
    row.resize(static_cast<std::size_t>(stride), 0);
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

class GraphicEditorTest : public MainWindowTest {
protected:
  // The codec is checked before anything is opened, because the tests store and encode pictures. A
  // skip here also keeps the test body from running, while TearDown still runs with an empty list
  // of editors.
  void SetUp() override {
    MainWindowTest::SetUp();
    if (!fixtures::CodecEnvironment::registered)
      GTEST_SKIP() << "codec library not registered";
    holdpalette(store().curPalette); // the picture view leaves its item's palette current
    window->openfile(QString::fromStdString(writedat("graphics.dat", validdat()).string()));
    ASSERT_EQ(store().numitems, 563);
    // Whatever the opening reported is dropped, so that the tests can count their own messages.
    messages.clear();
    // No monster covers any picture item unless a test says so.
    for (std::int16_t i = 1; i <= 27; ++i)
      tables::gametables().f558.monstergraphicinfo(i).GraphicNum = 200;
  }

  // Views that a test has already closed and deleted are null here and are passed over; the others
  // close before the base class takes its own things down.
  void TearDown() override {
    for (const QPointer<GraphicEditor>& editor : editors)
      if (editor)
        editor->close();
    MainWindowTest::TearDown();
  }

  // Remembers the view for TearDown. The opener's null for an item number out of range is kept too
  // and does no harm there.
  GraphicEditor* open(int item) {
    GraphicEditor* editor = opengraphiceditor(item);
    editors.emplace_back(editor);
    return editor;
  }

  // Gives the item a stored picture of random colour numbers.
  fixtures::Img1Sample putpicture(int item, int width, int height) {
    // The seed depends on the item and the width only, 6100 for item 6 and width 100, so a failing
    // picture can be produced again.
    std::mt19937 random(static_cast<unsigned>(item * 1000 + width));
    fixtures::Img1Sample sample = fixtures::randomimg1(random, width, height);
    // An EXPECT, since the fatal ASSERT macros cannot be used in a function that returns a value.
    EXPECT_TRUE(mainwindow::storeitembytes(item, sample.item, mainwindow::PictureRebuild::always));
    return sample;
  }

  std::filesystem::path writefile(const char* name, const std::vector<std::uint8_t>& bytes) const {
    const std::filesystem::path file = path(name);
    fixtures::writefile(file, bytes);
    return file;
  }

  QString qpath(const std::filesystem::path& file) const { return QString::fromStdString(file.string()); }

  // Guarded pointers, because a view is deleted on closing, often in the middle of a test.
  std::vector<QPointer<GraphicEditor>> editors;
};

// The cases stand on both sides of the range's ends: 445 and 446, 531 and 532.
TEST_F(GraphicEditorTest, PaletteRuleByItemNumber) {
  struct Case {
    int item;
    // A pointer to the member that holds the palette's number, so the number is read from the
    // store when the case runs and is not written into the table.
    std::int32_t core::graphics::*palette;
  };
  for (const Case c :
       {Case{0, &core::graphics::gPALETTE_MAIN}, Case{1, &core::graphics::gPALETTE_TITLE},
        Case{2, &core::graphics::gPALETTE_MAINMENU}, Case{4, &core::graphics::gPALETTE_MAINMENU},
        Case{5, &core::graphics::gPALETTE_CREDITS}, Case{6, &core::graphics::gPALETTE_MAIN},
        Case{445, &core::graphics::gPALETTE_MAIN}, Case{446, &core::graphics::gPALETTE_CUSTOM},
        Case{531, &core::graphics::gPALETTE_CUSTOM}, Case{532, &core::graphics::gPALETTE_MAIN}}) {
    SCOPED_TRACE(c.item);
    const core::PaletteScope leftover(9); // whatever another window left
    GraphicEditor* editor = open(c.item);
    ASSERT_NE(editor, nullptr);
    const std::int32_t expected = store().*c.palette;
    EXPECT_EQ(store().curPalette, expected);
    for (int k = 0; k < 16; ++k)
      EXPECT_EQ(editor->ColorButton[static_cast<std::size_t>(k)]->backcolor(),
                static_cast<COLORREF>(store().getpalette(expected, k)));
    // Outside the monster pictures the transparent swatch keeps its magenta.
    if (c.item < 446 || c.item > 531) {
      EXPECT_EQ(editor->TransButton->backcolor(), rgb(255, 0, 255));
    }
  }
}

TEST_F(GraphicEditorTest, MonsterPicturesTakeTheFirstCoveringMonstersColours) {
  tables::gametables_t& tables = tables::gametables();
  tables::file558& f558 = tables.f558;
  f558.setpallete(3, 1, 0x0714); // colour 3, level 1: red 7, green 1, blue 4
  f558.setpallete(5, 1, 0x0070); // colour 5: green 7
  // Monster 2: pictures from 446 with side and back, transparent 10,
  // ColorA 3 and ColorB 5.
  tables::monstergraphicinfo& second = f558.monstergraphicinfo(2);
  // Counted from item 446, so 0 means that the monster's pictures begin at 446.
  second.GraphicNum = 0;
  second.settransparentpixel(10);
  second.setcolora(3);
  second.setcolorb(5);
  // With side and back pictures the range runs from 446 to 449, which is why the loop below opens
  // four items.
  tables.f559.monster(2).set_w4_sideimage(1);
  tables.f559.monster(2).set_w4_backimage(1);
  // Monster 5 covers the same first pictures; the lower number wins.
  f558.monstergraphicinfo(5).GraphicNum = 0;
  // Were this monster chosen, colour 10 would come out as (0, 252, 0) and not as (252, 36, 144).
  f558.monstergraphicinfo(5).setcolora(5);

  // The transparent number is 10, the same colour that ColorA replaces. A view that read it after
  // the replacement would show (252, 36, 144) in this swatch.
  const COLORREF mainten = static_cast<COLORREF>(store().getpalette(store().gPALETTE_MAIN, 10));
  for (int item : {446, 447, 448, 449}) {
    SCOPED_TRACE(item);
    GraphicEditor* editor = open(item);
    ASSERT_EQ(store().curPalette, store().gPALETTE_CUSTOM);
    // Each level from 0 to 7 is multiplied by 36, so 7, 1, 4 gives (252, 36, 144). ColorA lands in
    // colour 10, ColorB in colour 9.
    EXPECT_EQ(editor->ColorButton[10]->backcolor(), rgb(7 * 36, 1 * 36, 4 * 36));
    EXPECT_EQ(editor->ColorButton[9]->backcolor(), rgb(0, 7 * 36, 0));
    // The transparent colour is taken before colour 10 is replaced.
    EXPECT_EQ(editor->TransButton->backcolor(), mainten);
    // Samples of the colours around the two replaced ones, which must stay those of the main
    // palette.
    for (int k : {0, 8, 11, 15})
      EXPECT_EQ(store().getpalette(store().gPALETTE_CUSTOM, k), store().getpalette(store().gPALETTE_MAIN, k));
  }

  // Without side or back pictures the range ends at 447; item 448 belongs to no one.
  tables.f559.monster(2).set_w4_sideimage(0);
  tables.f559.monster(2).set_w4_backimage(0);
  // Moves monster 5 out of the way: 446 + 200 is 646, past the last item, 562.
  f558.monstergraphicinfo(5).GraphicNum = 200;
  GraphicEditor* uncovered = open(448);
  EXPECT_EQ(uncovered->TransButton->backcolor(), rgb(255, 0, 255));
  // All 16 must match, 9 and 10 included: the custom palette is shared, and the views opened above
  // had changed both.
  for (int k = 0; k < 16; ++k)
    EXPECT_EQ(store().getpalette(store().gPALETTE_CUSTOM, k), store().getpalette(store().gPALETTE_MAIN, k));
}

TEST_F(GraphicEditorTest, MonsterColourNumbersOutsideTheColourTableChangeNothing) {
  tables::file558& f558 = tables::gametables().f558;
  f558.setpallete(3, 1, 0x0700);
  tables::monstergraphicinfo& first = f558.monstergraphicinfo(1);
  first.GraphicNum = 10; // pictures 456 and 457
  first.setcolora(14);   // beyond the 13 colours: nothing replaced
  first.setcolorb(3);
  GraphicEditor* editor = open(457);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->ColorButton[10]->backcolor(),
            static_cast<COLORREF>(store().getpalette(store().gPALETTE_MAIN, 10)));
  // ColorB is applied even though ColorA was out of range; the two are judged separately.
  EXPECT_EQ(editor->ColorButton[9]->backcolor(), rgb(7 * 36, 0, 0));
  // ColorA 3, ColorB 0: only colour 10 changes.
  first.setcolora(3);
  first.setcolorb(0);
  editor = open(456);
  EXPECT_EQ(editor->ColorButton[10]->backcolor(), rgb(7 * 36, 0, 0));
  // Colour 9 was red after the view before. It has to be the main palette's again, so each opening
  // starts from a fresh copy of that palette.
  EXPECT_EQ(editor->ColorButton[9]->backcolor(),
            static_cast<COLORREF>(store().getpalette(store().gPALETTE_MAIN, 9)));
}

// The layout is a plain function of the picture's size, so no window or file is needed. A picture
// of 333 x 293 is the largest that moves nothing.
TEST(GraphicEditorLayout, SmallPicturesKeepTheDesignedPlacesLargeOnesPushThemOut) {
  struct Case {
    int w, h;                               // the stored picture
    int swatchleft, buttontop;              // swatch column, button row
    int importleft, exportleft, cancelleft; // button lefts
    int outerwidth, outerheight;            // window
  };
  for (const Case c :
       {Case{0, 0, 352, 312, 176, 272, 368, 473, 370}, Case{100, 50, 352, 312, 176, 272, 368, 473, 370},
        Case{333, 293, 352, 312, 176, 272, 368, 473, 370}, Case{334, 294, 353, 313, 177, 273, 369, 474, 371},
        Case{400, 300, 419, 319, 243, 339, 435, 540, 377},
        Case{400, 10, 419, 312, 243, 339, 435, 540, 370}}) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    // Past the limits the swatches stand at width + 19 and the buttons at height + 19: 400 x 300
    // gives 419 and 319. The button lefts and the outer width grow by the same 67 as the swatch
    // column, the outer height by 7. The two directions are independent, as 400 x 10 shows.
    const mainwindow::GraphicEditorLayout layout = mainwindow::graphiceditorlayout(c.w, c.h);
    EXPECT_EQ(layout.boxwidth, c.w + 4);
    EXPECT_EQ(layout.boxheight, c.h + 4);
    EXPECT_EQ(layout.swatchleft, c.swatchleft);
    EXPECT_EQ(layout.buttontop, c.buttontop);
    EXPECT_EQ(layout.importleft, c.importleft);
    EXPECT_EQ(layout.exportleft, c.exportleft);
    EXPECT_EQ(layout.cancelleft, c.cancelleft);
    EXPECT_EQ(layout.outerwidth, c.outerwidth);
    EXPECT_EQ(layout.outerheight, c.outerheight);
  }
}

TEST_F(GraphicEditorTest, WindowIsLaidOutForTheStoredPictureAndShowsIt) {
  const fixtures::Img1Sample sample = putpicture(6, 100, 50);
  GraphicEditor* editor = open(6);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->objectName(), "GraphicEditor");
  EXPECT_EQ(editor->windowTitle(), "Graphic Editor");
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->parentWidget(), nullptr);
  // The box is 4 pixels larger than the picture each way: 100 x 50 becomes 104 x 54.
  EXPECT_EQ(editor->Graphic->geometry(), QRect(8, 8, 104, 54));
  // Swatches are 17 high but only 16 apart, so neighbours share one line of pixels.
  EXPECT_EQ(editor->ColorButton[3]->geometry(), QRect(352, 8 + 16 * 3, 105, 17));
  EXPECT_EQ(editor->TransButton->geometry(), QRect(352, 288, 105, 17));
  EXPECT_EQ(editor->Ok->geometry(), QRect(8, 312, 89, 25));
  EXPECT_EQ(editor->Import->geometry(), QRect(176, 312, 89, 25));
  EXPECT_EQ(editor->Export->geometry(), QRect(272, 312, 89, 25));
  EXPECT_EQ(editor->Cancel->geometry(), QRect(368, 312, 89, 25));
  EXPECT_EQ(editor->outerwidth(), 473);
  EXPECT_EQ(editor->outerheight(), 370);
  // The view starts with a copy equal to the stored item, size and bytes.
  EXPECT_EQ(editor->itemlen, store().getgitemsize(6));
  EXPECT_EQ(editor->itemdata, store().getgitemdata(6));

  // Every pixel in the colour of its number in the main palette.
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 100; ++x) {
      const int index = sample.pixels[static_cast<std::size_t>(y * 100 + x)];
      ASSERT_EQ(editor->Graphic->point(x, y),
                static_cast<COLORREF>(store().getpalette(store().gPALETTE_MAIN, index)))
          << x << "," << y;
    }
}

TEST_F(GraphicEditorTest, ItemWithoutAPictureGetsAnEmptyBoxAndTheDesignedLayout) {
  GraphicEditor* editor = open(plainitem);
  ASSERT_NE(editor, nullptr);
  // A picture of 0 x 0 plus the 4 pixels of the box.
  EXPECT_EQ(editor->Graphic->size(), QSize(4, 4));
  EXPECT_EQ(editor->Graphic->scalewidth(), 0);
  EXPECT_EQ(editor->outerwidth(), 473);
  EXPECT_EQ(editor->outerheight(), 370);
  // The numbers just outside the valid range of 0 to 562: the opener returns null and makes no
  // window.
  EXPECT_EQ(opengraphiceditor(563), nullptr);
  EXPECT_EQ(opengraphiceditor(-1), nullptr);
}

TEST_F(GraphicEditorTest, OpenerPutsTheFocusOnCancelAndEachRequestGetsItsOwnWindow) {
  GraphicEditor* first = open(pictureitem);
  GraphicEditor* second = open(pictureitem);
  // The same item twice, so a view that is already open is not reused.
  ASSERT_NE(first, second);
  first->activateWindow();
  // focusWidget() answers for this window alone, so the check holds even if another window is the
  // active one.
  EXPECT_EQ(first->focusWidget(), first->Cancel);
  EXPECT_TRUE(first->isVisible());
  EXPECT_TRUE(second->isVisible());
}

TEST_F(GraphicEditorTest, ImportSamples24And8BitFilesToTheNearestColourAndOkStoresThem) {
  // Main palette: 0 black, 1 (109,109,109), 8 (255,0,0), 14 (0,0,255), 15 white.
  const std::vector<COLORREF> truecolour = {rgb(0, 0, 0),     rgb(255, 255, 255), rgb(100, 100, 100),
                                            rgb(250, 10, 10), rgb(0, 0, 250),     rgb(250, 250, 250)};
  // In picture order, top row first. (100, 100, 100) is 9 away in each channel from colour 1, its
  // nearest.
  const std::vector<std::uint8_t> truecolourindices = {0, 15, 1, 8, 14, 15};
  // 8 bits: a 3 x 2 picture (rows padded to 4 bytes) through a 3-entry table.
  const std::vector<COLORREF> table = {rgb(0, 218, 0), rgb(255, 182, 0), rgb(70, 70, 70)}; // 7, 9, 12
  const std::vector<int> indices = {0, 1, 2, 2, 1, 0};
  // The file's own indices are not taken over: each goes through the table to a colour and from
  // there to the nearest palette number, so 0, 1, 2 become 7, 9, 12.
  const std::vector<std::uint8_t> tableindices = {7, 9, 12, 12, 9, 7};

  struct Case {
    const char* name;
    std::vector<std::uint8_t> file;
    std::vector<std::uint8_t> expected;
  };
  for (const Case& c : {Case{"true.bmp", bmpfile(3, 2, 24, truecolour), truecolourindices},
                        Case{"indexed.bmp", bmpfile(3, 2, 8, table, indices), tableindices}}) {
    SCOPED_TRACE(c.name);
    // A stored width of 16 tells the old picture from the imported one, which is 3 wide.
    putpicture(6, 16, 8);
    GraphicEditor* editor = open(6);
    // The answer has to be queued before the click, because the dialog is asked for during it.
    answer(qpath(writefile(c.name, c.file)));
    editor->Import->click();
    ASSERT_EQ(dialogs.back().title, "Import");
    EXPECT_EQ(dialogs.back().mode, ui::FileDialogMode::open);
    EXPECT_EQ(dialogs.back().filter, "*.bmp|*.bmp|All Files (*.*)|*.*");
    // The box shows the file itself at its own size.
    EXPECT_EQ(editor->Graphic->size(), QSize(7, 6));
    // The third pixel still has the file's colour, (100, 100, 100) in the first case, and not yet
    // that of the palette entry it was matched to.
    EXPECT_EQ(editor->Graphic->point(2, 0), c.name[0] == 't' ? truecolour[2] : table[2]);
    EXPECT_EQ(editor->itemdata, store().encode_img1(c.expected, 3, 2));
    EXPECT_EQ(editor->itemlen, static_cast<std::int32_t>(editor->itemdata.size()));
    EXPECT_TRUE(editor->pixelarray.empty());
    // Nothing is stored before Ok.
    EXPECT_EQ(store().getgbitmapwidth(6), 16);

    QPointer<GraphicEditor> closing = editor;
    editor->Ok->click();
    // The closed window is deleted through a posted event, and no event loop runs here to deliver
    // it. Without this call the guarded pointer would not yet be null.
    qtapp().sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    EXPECT_EQ(store().getgitemdata(6), store().encode_img1(c.expected, 3, 2));
    EXPECT_EQ(store().getgitemsize(6), static_cast<std::int32_t>(store().getgitemdata(6).size()));
    EXPECT_EQ(store().getgbitmapwidth(6), 3);
    EXPECT_EQ(store().getgbitmapheight(6), 2);
    // A later view draws the new picture.
    GraphicEditor* later = open(6);
    // p counts through the rows: 4 is the pixel at (1, 1). This view draws from the stored
    // numbers, so the colours are now the palette's.
    for (int p = 0; p < 6; ++p)
      EXPECT_EQ(later->Graphic->point(p % 3, p / 3),
                static_cast<COLORREF>(
                    store().getpalette(store().gPALETTE_MAIN, c.expected[static_cast<std::size_t>(p)])));
    EXPECT_TRUE(messages.empty());
  }
}

TEST_F(GraphicEditorTest, OkRebuildsThePictureWhateverTheMapSays) {
  // Item 7 is "RAW" in the map; the picture view still rebuilds its picture.
  const std::vector<COLORREF> white = {rgb(255, 255, 255), rgb(255, 255, 255)};
  GraphicEditor* editor = open(plainitem);
  answer(qpath(writefile("white.bmp", bmpfile(2, 1, 24, white))));
  editor->Import->click();
  editor->Ok->click();
  // The size comes from the store's picture, not from the view, so Ok must have rebuilt it.
  EXPECT_EQ(store().getgbitmapwidth(plainitem), 2);
  EXPECT_EQ(store().getgbitmapheight(plainitem), 1);
}

TEST_F(GraphicEditorTest, FailedImportsLeaveTheCopyAsItWas) {
  GraphicEditor* editor = open(pictureitem);
  const core::ItemBytes before = editor->itemdata;
  const std::int32_t beforelen = editor->itemlen;

  answer(std::nullopt); // cancelled
  editor->Import->click();
  answer(qpath(writefile("text.bmp", {'n', 'o', 't', ' ', 'a', ' ', 'b', 'm', 'p'})));
  editor->Import->click();
  EXPECT_TRUE(messages.empty()); // a file that is no picture ends silently
  EXPECT_EQ(editor->itemdata, before);

  // Too wide for an IMG1 item: refused with a message.
  const std::vector<COLORREF> wide(321, rgb(255, 0, 0));
  answer(qpath(writefile("wide.bmp", bmpfile(321, 1, 24, wide))));
  editor->Import->click();
  // The only message so far: the cancelled dialog and the text file added none.
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(editor->itemdata, before);
  EXPECT_EQ(editor->itemlen, beforelen);
  EXPECT_EQ(editor->Graphic->size(), QSize(20, 12)); // still the stored 16 x 8 picture

  // Ok stores the earlier bytes and size.
  editor->Ok->click();
  // Both the bytes and the size must have survived the failed imports, as Ok writes the two back.
  EXPECT_EQ(store().getgitemdata(pictureitem), before);
  EXPECT_EQ(store().getgitemsize(pictureitem), beforelen);
}

TEST_F(GraphicEditorTest, OkThatTheStoreRefusesKeepsTheWindowAndItsCopy) {
  // Item 559's table cannot read a picture's few bytes.
  GraphicEditor* editor = open(559);
  const core::ItemBytes before = store().getgitemdata(559);
  answer(qpath(writefile("white.bmp", bmpfile(1, 1, 24, {rgb(255, 255, 255)}))));
  editor->Import->click();
  const core::ItemBytes imported = editor->itemdata;
  QPointer<GraphicEditor> kept = editor;
  editor->Ok->click();
  // Pending deletions are carried out first; otherwise a window that had closed by mistake would
  // still seem to be there.
  qtapp().sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(kept.isNull());
  EXPECT_TRUE(editor->isVisible());
  // The imported picture stays in the view although the store kept its old bytes.
  EXPECT_EQ(editor->itemdata, imported);
  EXPECT_EQ(store().getgitemdata(559), before);
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(GraphicEditorTest, ExportWritesTheStoredItemNotTheImportedCopy) {
  GraphicEditor* editor = open(pictureitem);
  const std::vector<COLORREF> white = {rgb(255, 255, 255)};
  answer(qpath(writefile("white.bmp", bmpfile(1, 1, 24, white))));
  editor->Import->click();
  // The copy and the store must differ here, or the comparison below could not tell which of them
  // was exported.
  ASSERT_NE(editor->itemdata, store().getgitemdata(pictureitem));

  const std::filesystem::path exported = path("exported.bmp");
  answer(qpath(exported));
  editor->Export->click();
  const ui::FileDialogRequest& request = dialogs.back();
  EXPECT_EQ(request.title, "Export");
  EXPECT_EQ(request.mode, ui::FileDialogMode::save);
  // Only this flag is tested; the request may carry others.
  EXPECT_EQ(request.flags & ui::cdlOFNOverwritePrompt, ui::cdlOFNOverwritePrompt);
  EXPECT_EQ(request.filename, " 0 [Kind0] Name 0.bmp");

  const std::filesystem::path expected = path("expected.bmp");
  // The reference is written by the store itself from the same item, and the two files must agree
  // byte for byte.
  store().gexport_img1(pictureitem, expected.string(), 0);
  EXPECT_EQ(fixtures::readfile(exported), fixtures::readfile(expected));
  EXPECT_TRUE(messages.empty());

  // A file that cannot be written is reported and nothing else changes.
  answer(qpath(path("missing/folder/x.bmp")));
  editor->Export->click();
  // The count starts from none, as checked just above, so this message belongs to the failed
  // write.
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(GraphicEditorTest, ProposedNameLeadsWithABlankAndTheNumber) {
  GraphicEditor* editor = open(12);
  // The blank is no padding to a fixed width: one digit and two digits both get exactly one.
  EXPECT_EQ(editor->proposedfilename(), " 12 [Kind12] Name 12.bmp");
}

TEST_F(GraphicEditorTest, CancelAndTheCloseBoxStoreNothing) {
  // Both ways out follow an import, so there is a changed copy that could be stored by mistake.
  for (bool closebox : {false, true}) {
    GraphicEditor* editor = open(pictureitem);
    const core::ItemBytes before = store().getgitemdata(pictureitem);
    answer(qpath(writefile("white.bmp", bmpfile(1, 1, 24, {rgb(255, 255, 255)}))));
    editor->Import->click();
    QPointer<GraphicEditor> closing = editor;
    if (closebox)
      editor->close();
    else
      editor->Cancel->click();
    qtapp().sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    EXPECT_EQ(store().getgitemdata(pictureitem), before);
  }
}

TEST_F(GraphicEditorTest, ImportAppliesThePaletteRuleAgain) {
  GraphicEditor* editor = open(1);                          // title palette: (0, 0, 66) is colour 7, black 10
  // Comes after the opening, which sets the palette itself; switched earlier, it would have been
  // undone before the import.
  const core::PaletteScope leftover(store().gPALETTE_MAIN); // another window switched it
  answer(qpath(writefile("blue.bmp", bmpfile(2, 1, 24, {rgb(0, 0, 66), rgb(0, 0, 0)}))));
  editor->Import->click();
  EXPECT_EQ(store().curPalette, store().gPALETTE_TITLE);
  // In the main palette black is colour 0, so a 10 here shows that the title palette was used for
  // the matching.
  EXPECT_EQ(editor->itemdata, store().encode_img1({7, 10}, 2, 1));
}

TEST_F(GraphicEditorTest, AnOpenOfAnotherFileClosesTheView) {
  QPointer<GraphicEditor> editor = open(pictureitem);
  // The view is not touched by the test: opening the second file alone has to close it.
  window->openfile(QString::fromStdString(writedat("second.dat", validdat()).string()));
  qtapp().sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(editor.isNull());
}

} // namespace
} // namespace mainwindowtests
