// TobblePic through its interface: loading, sizes, palette entries, the
// bitmaps of CreatePic (read back through the raster layer) and SaveToBMP.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "ORVEL_Addon_Tobble/tobblepic.h"
#include "platform/com/bstr.h"
#include "platform/com/errorinfo.h"
#include "platform/com/olepicture.h"
#include "platform/com/safearray.h"
#include "platform/gdi/gdi.h"
#include "tests/fixtures/img1stream.h"

using Bytes = std::vector<std::uint8_t>;
using fixtures::Img1Writer;
namespace fs = std::filesystem;

namespace {

// One referenced TobblePic, released at the end of the test.
struct Pic {
  // The AddRef here and the Release in the destructor are a pair. The object is not deleted
  // directly, since its lifetime follows the reference count.
  Pic() : object(new tobble::TobblePic) { object->AddRef(); }
  ~Pic() { object->Release(); }
  // A copy would release the same reference a second time.
  Pic(const Pic&) = delete;
  Pic& operator=(const Pic&) = delete;
  ITobblePic* operator->() const { return object; }
  ITobblePic* object;
};

// The string is freed when this returns, so whatever a test reads afterwards has to come from the
// object's own storage.
HRESULT load(ITobblePic* pic, const Bytes& item) {
  com::UniqueBstr body(com::bstrfrombytes(item));
  return pic->LoadIMG1(body.get());
}

// The description of the thread's error object, cleared; "" when none.
std::string lasterror() {
  // Taking the error also empties the slot, so a later check cannot pass on a message left by an
  // earlier call. An error object without a description gives the same "" as no error object.
  auto details = com::takeerror();
  return details ? details->description : std::string();
}

// A 3 x 2 picture: top line 1 2 3, bottom line 14 0 15.
Bytes threebytwo() {
  // Run commands store the pixel count less one: command 10 with colour 14 and operand 0 writes
  // the single pixel 14 that opens the bottom line.
  return Img1Writer(3, 2)
      .command(9, 1)
      .byteoperand(2)
      .nibble(2)
      .nibble(3)
      .command(10, 14)
      .byteoperand(0)
      .command(9, 0)
      .byteoperand(1)
      .nibble(0)
      .nibble(15)
      .bytes();
}

// The bitmap inside a picture object.
struct Bitmap {
  // Borrowed from the picture object: handle and bits are good only while that picture is still
  // referenced.
  HBITMAP handle = nullptr;
  DIBSECTION info{};
  // Counts rows as they lie in memory, where row 0 is the bottom line of the picture. The step is
  // bmWidthBytes, not the width, because rows are padded to a multiple of four bytes: three pixels
  // take 4.
  const std::uint8_t* row(int stored) const {
    return static_cast<const std::uint8_t*>(info.dsBm.bmBits) + stored * info.dsBm.bmWidthBytes;
  }
};

// Leaves handle null and info zeroed when the object has no IPicture. The reference from
// QueryInterface is given back before the handle is used, so the caller must keep its own
// reference to the picture for as long as it reads the bitmap.
Bitmap bitmapof(IDispatch* picture) {
  IPicture* ipicture = nullptr;
  Bitmap out;
  if (picture->QueryInterface(IID_IPicture, reinterpret_cast<void**>(&ipicture)) != S_OK)
    return out;
  OLE_HANDLE handle = 0;
  ipicture->get_Handle(&handle);
  ipicture->Release();
  // OLE_HANDLE has 32 bits, so it is widened to pointer size before it becomes a handle.
  out.handle = reinterpret_cast<HBITMAP>(static_cast<std::uintptr_t>(handle));
  // Asking with the size of a DIBSECTION brings the address of the pixels and the bitmap header
  // along with the basic measures.
  GetObject(out.handle, sizeof out.info, &out.info);
  return out;
}

// The caller owns the returned reference and must release it. A failure is recorded here but does
// not stop the test; the pointer is then null, which is why tests assert on it before use.
IDispatch* createpic(ITobblePic* pic, LONG mirror) {
  IDispatch* picture = nullptr;
  EXPECT_EQ(pic->CreatePic(mirror, 0, &picture), S_OK);
  return picture;
}

// The colour table can be read only through a device context that has the bitmap selected. The
// previous object goes back in before the context is deleted, which leaves the bitmap free to be
// selected elsewhere.
RGBQUAD colourtableentry(HBITMAP bitmap, UINT index) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, bitmap);
  RGBQUAD entry{};
  GetDIBColorTable(dc, index, 1, &entry);
  SelectObject(dc, previous);
  DeleteDC(dc);
  return entry;
}

TEST(TobblePic, FreshObjectAndNullPointers) {
  Pic pic;
  // Starting from -1 shows that the getters really write 0 and do not just leave the variables
  // alone.
  SHORT width = -1, height = -1;
  EXPECT_EQ(pic->get_Width(&width), S_OK);
  EXPECT_EQ(pic->get_Height(&height), S_OK);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
  // Clears what an earlier call on this thread may have left, so that the empty message at the end
  // speaks for these five calls.
  SetErrorInfo(0, nullptr);
  EXPECT_EQ(pic->get_Width(nullptr), E_POINTER);
  EXPECT_EQ(pic->get_Height(nullptr), E_POINTER);
  EXPECT_EQ(pic->LoadIMG1(nullptr), E_POINTER);
  EXPECT_EQ(pic->CreatePic(0, 1, nullptr), E_POINTER); // before Reserved is looked at
  EXPECT_EQ(lasterror(), "");                          // E_POINTER sets no error information
}

TEST(TobblePic, LoadGivesSizeAndFailureKeepsTheEarlierPicture) {
  Pic pic;
  // Operand 63,999 stands for 64,000 pixels, exactly 320 x 200, all of colour 1.
  ASSERT_EQ(load(pic.object, Img1Writer(320, 200).command(12, 1).wordoperand(63999).bytes()), S_OK);
  SHORT width = 0, height = 0;
  pic->get_Width(&width);
  pic->get_Height(&height);
  EXPECT_EQ(width, 320);
  EXPECT_EQ(height, 200);

  // The third item asks for 10 pixels, while the picture has 6 and the spare line adds 3, so it
  // goes one past the room. The fourth writes two pixels and then copies from the line above while
  // still in the top line, which has none above it.
  const Bytes bad[] = {
      {0x00, 0x02},                                                         // no size
      Img1Writer(0, 5).command(0, 1).bytes(),                               // no area
      Img1Writer(3, 2).command(12, 1).wordoperand(9).bytes(),               // a run beyond the spare line
      Img1Writer(3, 2).command(1, 1).command(11, 0).byteoperand(0).bytes(), // a copy inside the first line
  };
  // The size is read again after every bad item, so the one that disturbs the earlier picture is
  // named by the failing pass.
  for (const Bytes& item : bad) {
    EXPECT_EQ(load(pic.object, item), E_FAIL);
    EXPECT_EQ(lasterror(), "Decode ERR!");
    pic->get_Width(&width);
    pic->get_Height(&height);
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 200);
  }
  // The earlier pixels are still whole.
  IDispatch* picture = createpic(pic.object, 0);
  ASSERT_NE(picture, nullptr);
  const Bitmap bitmap = bitmapof(picture);
  // Opposite corners: the first pixel of the bottom line and the last pixel of the top line, which
  // is stored as row 199.
  EXPECT_EQ(bitmap.row(0)[0], 1);
  EXPECT_EQ(bitmap.row(199)[319], 1);
  picture->Release();
}

TEST(TobblePic, CreatePicRowsBottomUpAndMirrored) {
  Pic pic;
  ASSERT_EQ(load(pic.object, threebytwo()), S_OK);
  struct Case {
    LONG mirror;
    Bytes lastrow;  // top line, stored last (stride 4)
    Bytes firstrow; // bottom line
  };
  const Case cases[] = {
      {0, {1, 2, 3, 0}, {14, 0, 15, 0}},
      {-1, {3, 2, 1, 0}, {15, 0, 14, 0}},
      {1, {3, 2, 1, 0}, {15, 0, 14, 0}}, // any mirror other than 0
  };
  for (const Case& c : cases) {
    IDispatch* picture = createpic(pic.object, c.mirror);
    ASSERT_NE(picture, nullptr);
    const Bitmap bitmap = bitmapof(picture);
    EXPECT_EQ(bitmap.info.dsBm.bmWidth, 3);
    EXPECT_EQ(bitmap.info.dsBm.bmHeight, 2);
    EXPECT_EQ(bitmap.info.dsBm.bmBitsPixel, 8);
    EXPECT_EQ(bitmap.info.dsBmih.biHeight, 2); // bottom-up
    // Four bytes are compared, so the padding counts too: mirroring turns 1 2 3 0 into 3 2 1 0,
    // with the padding still at the end, and not into 0 3 2 1.
    EXPECT_EQ(Bytes(bitmap.row(1), bitmap.row(1) + 4), c.lastrow) << c.mirror;
    EXPECT_EQ(Bytes(bitmap.row(0), bitmap.row(0) + 4), c.firstrow) << c.mirror;
    picture->Release();
  }
}

TEST(TobblePic, CreatePicFailures) {
  Pic pic;
  // A marker that is compared but never followed; it shows whether a failing call writes to the
  // caller's pointer.
  IDispatch* picture = reinterpret_cast<IDispatch*>(1);
  EXPECT_EQ(pic->CreatePic(0, 1, &picture), E_FAIL);
  EXPECT_EQ(lasterror(), "Reserved has to be 0!"); // also without a picture
  // With Reserved at 0 the call gets as far as the missing picture, so the message differs from
  // the one before.
  EXPECT_EQ(pic->CreatePic(0, 0, &picture), E_FAIL);
  EXPECT_EQ(lasterror(), "Convert to BMP ERR!");
  EXPECT_EQ(picture, reinterpret_cast<IDispatch*>(1)); // untouched on failure
  ASSERT_EQ(load(pic.object, threebytwo()), S_OK);
  EXPECT_EQ(pic->CreatePic(0, -1, &picture), E_FAIL);
  EXPECT_EQ(lasterror(), "Reserved has to be 0!");
}

TEST(TobblePic, PictureOwnsASnapshotBitmapDeletedOnRelease) {
  Pic pic;
  ASSERT_EQ(load(pic.object, threebytwo()), S_OK);
  ASSERT_EQ(pic->SetPalEntry(5, 0x0000FF), S_OK); // colour-table form: blue 255
  // Counted after loading, so the difference at the end covers just what CreatePic and the reading
  // helpers made.
  const UINT before = GdiLiveObjectCount();
  IDispatch* picture = createpic(pic.object, 0);
  ASSERT_NE(picture, nullptr);
  const Bitmap bitmap = bitmapof(picture);
  EXPECT_EQ(GetObjectType(bitmap.handle), OBJ_BITMAP);
  RGBQUAD entry = colourtableentry(bitmap.handle, 5);
  EXPECT_EQ(entry.rgbBlue, 255);
  EXPECT_EQ(entry.rgbGreen, 0);
  EXPECT_EQ(entry.rgbRed, 0);

  // Later changes to the TobblePic do not reach a bitmap already handed out.
  pic->SetPalEntry(5, 0xFF0000);
  // Six pixels of colour 7 replace the whole 3 x 2 picture in the object. The bitmap handed out
  // earlier must still show 1 at its top left.
  ASSERT_EQ(load(pic.object, Img1Writer(3, 2).command(5, 7).bytes()), S_OK);
  entry = colourtableentry(bitmap.handle, 5);
  EXPECT_EQ(entry.rgbBlue, 255);
  EXPECT_EQ(bitmap.row(1)[0], 1);

  // The result 0 says that this was the last reference. The bitmap goes with it, so neither its
  // handle nor row() may be used for reading from here on.
  EXPECT_EQ(picture->Release(), 0u);
  EXPECT_EQ(GetObjectType(bitmap.handle), 0u);
  EXPECT_EQ(GdiLiveObjectCount(), before);
}

TEST(TobblePic, BitmapDrawnThroughTheRasterLayer) {
  // The draw of the item pictures: the colour table of the context, stretched to 200 %.
  Pic pic;
  ASSERT_EQ(load(pic.object, threebytwo()), S_OK);
  IDispatch* picture = createpic(pic.object, -1);
  const Bitmap bitmap = bitmapof(picture);
  HDC memdc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(memdc, bitmap.handle);
  RGBQUAD table[16]{};
  // RGBQUAD lists blue, green, red: entry 15 becomes blue 240, green 15, red 0. Different values
  // in blue and green make each entry recognisable and reveal exchanged channels.
  for (int i = 0; i < 16; ++i)
    table[i] = RGBQUAD{static_cast<BYTE>(i * 16), static_cast<BYTE>(i), 0, 0};
  // Replaces the table of the bitmap selected in memdc, so the colours drawn below are these and
  // not the palette of the TobblePic.
  SetDIBColorTable(memdc, 0, 16, table);

  HDC screen = CreateCompatibleDC(nullptr);
  HBITMAP surface = CreateCompatibleBitmap(screen, 6, 4);
  HGDIOBJ screenprevious = SelectObject(screen, surface);
  // Doubling 3 x 2 to 6 x 4 turns each pixel into a block of two by two, hence the repeated
  // columns and rows in the expected list.
  ASSERT_TRUE(StretchBlt(screen, 0, 0, 6, 4, memdc, 0, 0, 3, 2, SRCCOPY));
  auto colour = [](int n) { return RGB(0, n, n * 16); }; // entry n as a screen colour
  const std::vector<COLORREF> expected = {
      colour(3),  colour(3),  colour(2), colour(2), colour(1),  colour(1), // mirrored top line 3 2 1
      colour(3),  colour(3),  colour(2), colour(2), colour(1),  colour(1),
      colour(15), colour(15), colour(0), colour(0), colour(14), colour(14), // mirrored bottom line 15 0 14
      colour(15), colour(15), colour(0), colour(0), colour(14), colour(14),
  };
  std::vector<COLORREF> drawn;
  // Reads from the top row down, left to right, the order in which the expected colours are
  // written.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x)
      drawn.push_back(GetPixel(screen, x, y));
  EXPECT_EQ(drawn, expected);

  // Bitmaps are taken out of their contexts before they are deleted. The picture is released last
  // because it owns the bitmap that memdc had selected.
  SelectObject(screen, screenprevious);
  DeleteObject(surface);
  DeleteDC(screen);
  SelectObject(memdc, previous);
  DeleteDC(memdc);
  picture->Release();
}

TEST(TobblePic, SetPalEntryRangesAndOrder) {
  struct Case {
    SHORT index;
    LONG value;
    const char* message; // nullptr: accepted
  };
  // The cases sit on both sides of each limit: 255 and 256 for the index, 0xFFFFFF and 0x1000000
  // for the colour. Negative values are possible because both parameters are signed.
  const Case cases[] = {
      {256, 0, "Index is out of range!"},
      {-1, 0, "Index is out of range!"},
      {0, 0x1000000, "Colorr value is out of range!"},
      {0, -1, "Colorr value is out of range!"},
      {300, 0x1000000, "Index is out of range!"}, // the index is checked first
      {255, 0xFFFFFF, nullptr},
      {0, 0, nullptr},
  };
  // No picture is loaded, so this also shows that palette entries can be set before one exists.
  Pic pic;
  for (const Case& c : cases) {
    const HRESULT hr = pic->SetPalEntry(c.index, c.value);
    if (c.message) {
      EXPECT_EQ(hr, E_FAIL) << c.index;
      // Reading the message clears it, so each refused case has to set its own.
      EXPECT_EQ(lasterror(), c.message) << c.index;
    } else {
      EXPECT_EQ(hr, S_OK) << c.index;
    }
  }
}

// The 256 colour-table entries of the next bitmap, as 0x00RRGGBB.
std::vector<std::uint32_t> colourtable(ITobblePic* pic) {
  IDispatch* picture = createpic(pic, 0);
  std::vector<std::uint32_t> out;
  // An empty result tells a failed CreatePic from a real table, which has 256 entries.
  if (!picture)
    return out;
  const Bitmap bitmap = bitmapof(picture);
  for (UINT i = 0; i < 256; ++i) {
    const RGBQUAD q = colourtableentry(bitmap.handle, i);
    // Puts red on top and blue at the bottom, the form that SetPal and SetPalEntry take, so that
    // expected values can be written exactly as they were passed in.
    out.push_back(static_cast<std::uint32_t>(q.rgbRed) << 16 | q.rgbGreen << 8 | q.rgbBlue);
  }
  picture->Release();
  return out;
}

// Builds an array that counts up from base, so an entry's value tells which element it came from:
// base 0x300 gives 0x309 at the tenth place. The caller has to destroy the array.
SAFEARRAY* colours(VARTYPE type, LONG lowerbound, ULONG count, std::uint32_t base) {
  SAFEARRAY* array = SafeArrayCreateVector(type, lowerbound, count);
  for (ULONG i = 0; i < count; ++i) {
    // Elements are addressed by the array's own bounds: with a lower bound of 1 and 256 elements
    // the indices run from 1 to 256.
    LONG index = lowerbound + static_cast<LONG>(i);
    std::uint32_t value = base + i;
    SafeArrayPutElement(array, &index, &value);
  }
  return array;
}

TEST(TobblePic, SetPalForms) {
  Pic pic;
  ASSERT_EQ(load(pic.object, threebytwo()), S_OK);

  // By value, signed, from 0: every entry, bits 24 to 31 dropped, red and blue exchanged on the way in.
  SAFEARRAY* signedarray = colours(VT_I4, 0, 256, 0xAB102030);
  VARIANT byvalue{};
  byvalue.vt = VT_ARRAY | VT_I4;
  byvalue.parray = signedarray;
  ASSERT_EQ(pic->SetPal(byvalue), S_OK);
  std::vector<std::uint32_t> table = colourtable(pic.object);
  ASSERT_EQ(table.size(), 256u);
  EXPECT_EQ(table[0], 0x102030u); // the value as written: colour-table form
  // The last value is 0x102030 + 0xFF = 0x10212F, where the sum carries from blue into green.
  EXPECT_EQ(table[255], 0x102030u + 255);

  // By reference, unsigned.
  SAFEARRAY* unsignedarray = colours(VT_UI4, 0, 256, 0x000100);
  VARIANT byref{};
  byref.vt = VT_BYREF | VT_ARRAY | VT_UI4;
  // A by-reference variant holds the address of the array variable, not the array itself, so
  // unsignedarray must stay in place during the call.
  byref.pparray = &unsignedarray;
  ASSERT_EQ(pic->SetPal(byref), S_OK);
  EXPECT_EQ(colourtable(pic.object)[7], 0x000107u);

  // Indexed from 1: fails at index 0 and changes nothing.
  SAFEARRAY* fromone = colours(VT_I4, 1, 256, 0x55);
  VARIANT shifted{};
  shifted.vt = VT_ARRAY | VT_I4;
  shifted.parray = fromone;
  // The array has 256 elements, but none at index 0, so the number of elements alone does not make
  // it acceptable. Entry 7 keeps the value from the by-reference call.
  EXPECT_EQ(pic->SetPal(shifted), DISP_E_BADINDEX);
  EXPECT_EQ(lasterror(), "Acquire color value ERR!");
  EXPECT_EQ(colourtable(pic.object)[7], 0x000107u);

  // Too short: the entries read before the failure keep their new colours.
  SAFEARRAY* shortarray = colours(VT_I4, 0, 10, 0x300);
  VARIANT partial{};
  partial.vt = VT_ARRAY | VT_I4;
  partial.parray = shortarray;
  EXPECT_EQ(pic->SetPal(partial), DISP_E_BADINDEX);
  table = colourtable(pic.object);
  EXPECT_EQ(table[9], 0x309u);
  // Index 10 is the first one missing from the short array. Its entry is still the 0x100 + 10 =
  // 0x10A of the by-reference call.
  EXPECT_EQ(table[10], 0x00010Au);

  // The test made the arrays and destroys them itself. The variants are not cleared, since
  // clearing a by-value one would destroy its array a second time.
  SafeArrayDestroy(signedarray);
  SafeArrayDestroy(unsignedarray);
  SafeArrayDestroy(fromone);
  SafeArrayDestroy(shortarray);
}

TEST(TobblePic, SetPalRefusedInputs) {
  Pic pic;
  SAFEARRAY* signedarray = colours(VT_I4, 0, 256, 1);
  SAFEARRAY* unsignedarray = colours(VT_UI4, 0, 256, 1);
  SAFEARRAY* strings = SafeArrayCreateVector(VT_BSTR, 0, 256);
  SAFEARRAY* nullarray = nullptr;
  struct Case {
    const char* what;
    VARTYPE vt;
    SAFEARRAY* array;
    SAFEARRAY** ref;
  };
  // Both accepted forms appear here with their types swapped: signed numbers count only by value,
  // unsigned ones only by reference. The last case has an acceptable variant type over an array of
  // strings, so the array's own element type has to be looked at as well.
  const Case cases[] = {
      {"by-value unsigned", VT_ARRAY | VT_UI4, unsignedarray, nullptr},
      {"by-reference signed", VT_BYREF | VT_ARRAY | VT_I4, nullptr, &signedarray},
      {"null by-value array", VT_ARRAY | VT_I4, nullptr, nullptr},
      {"null by-reference array", VT_BYREF | VT_ARRAY | VT_UI4, nullptr, &nullarray},
      {"null reference", VT_BYREF | VT_ARRAY | VT_UI4, nullptr, nullptr},
      {"a plain number", VT_I4, nullptr, nullptr},
      {"strings claimed as numbers", VT_ARRAY | VT_I4, strings, nullptr},
  };
  for (const Case& c : cases) {
    VARIANT pal{};
    pal.vt = c.vt;
    // The fields share one storage in the variant, so just the one that vt names is filled.
    // VT_BYREF is tested first because the by-reference cases carry VT_ARRAY too.
    if (c.vt & VT_BYREF)
      pal.pparray = c.ref;
    else if (c.vt & VT_ARRAY)
      pal.parray = c.array;
    else
      pal.lVal = 5;
    EXPECT_EQ(pic->SetPal(pal), E_INVALIDARG) << c.what;
    EXPECT_EQ(lasterror(), "Unrecognizable input!") << c.what;
  }
  SafeArrayDestroy(signedarray);
  SafeArrayDestroy(unsignedarray);
  SafeArrayDestroy(strings);
}

// Gives each test a folder of its own with a random number in its name, so tests running side by
// side do not meet, and removes it with everything in it afterwards.
class TobblePicFiles : public ::testing::Test {
protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("tobblepic-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  HRESULT save(ITobblePic* pic, const fs::path& path) {
    com::UniqueBstr name(com::bstrfromutf8(path.string()));
    return pic->SaveToBMP(name.get());
  }
  // Reads in binary so that bytes arrive unchanged. A file that cannot be opened gives an empty
  // result, not an error.
  static Bytes contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  fs::path folder;
};

TEST_F(TobblePicFiles, SavesTheWholeFileReplacingAnOldOne) {
  Pic pic;
  ASSERT_EQ(load(pic.object, Img1Writer(5, 2).command(4, 0).command(10, 9).byteoperand(4).bytes()), S_OK);
  pic->SetPalEntry(1, 0x332211);
  const fs::path target = folder / "picture.bmp";
  // The stream is a temporary and closes at the end of this statement, so the old file is complete
  // before the save. Its 5,000 bytes exceed the new 1,094, so a leftover tail would show in the
  // size.
  std::ofstream(target) << std::string(5000, 'x'); // a longer old file
  ASSERT_EQ(save(pic.object, target), S_OK);
  const Bytes file = contents(target);
  // The 1,078 are 14 bytes of file header, 40 of bitmap header and 256 colours of 4 bytes; five
  // pixels are padded to 8 per row.
  ASSERT_EQ(file.size(), 1094u); // 1,078 + 2 rows of 8
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  // Colour-table entry 1: blue 0x11, green 0x22, red 0x33, 0 (the value as SetPalEntry took it).
  EXPECT_EQ(Bytes(file.begin() + 54 + 4, file.begin() + 54 + 8), (Bytes{0x11, 0x22, 0x33, 0}));
  // Bottom line (five pixels of 9), then the top line (five of 0).
  EXPECT_EQ(Bytes(file.begin() + 1078, file.end()), (Bytes{9, 9, 9, 9, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1); // no temporary left
}

TEST_F(TobblePicFiles, FailuresTouchNoFile) {
  Pic pic;
  const fs::path target = folder / "old.bmp";
  std::ofstream(target) << "old contents";
  EXPECT_EQ(save(pic.object, target), E_FAIL); // no picture yet
  EXPECT_EQ(lasterror(), "Save ERR!");
  EXPECT_EQ(contents(target), (Bytes{'o', 'l', 'd', ' ', 'c', 'o', 'n', 't', 'e', 'n', 't', 's'}));
  // A refused save must not leave an empty new file behind either.
  EXPECT_EQ(save(pic.object, folder / "new.bmp"), E_FAIL);
  EXPECT_FALSE(fs::exists(folder / "new.bmp"));

  ASSERT_EQ(load(pic.object, threebytwo()), S_OK);
  EXPECT_EQ(pic->SaveToBMP(nullptr), E_FAIL);
  EXPECT_EQ(lasterror(), "Save ERR!");
  EXPECT_EQ(save(pic.object, folder / "missing" / "x.bmp"), E_FAIL);
  EXPECT_EQ(lasterror(), "Save ERR!");
  EXPECT_EQ(save(pic.object, target / "x.bmp"), E_FAIL); // a file where a folder should be
  // Twelve bytes are the length of "old contents".
  EXPECT_EQ(contents(target).size(), 12u);
}

TEST_F(TobblePicFiles, SavedFilesOpenInImageMagick) {
  // The shell returns something other than 0 when either program is missing; the test is then
  // skipped, not failed.
  if (std::system("command -v identify >/dev/null 2>&1 && command -v convert >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "ImageMagick is not installed";
  Pic pic;
  // 5 x 2: a line of colour 1 over a line of colour 2.
  ASSERT_EQ(load(pic.object, Img1Writer(5, 2).command(4, 1).command(4, 2).bytes()), S_OK);
  pic->SetPalEntry(1, 0x0000FF); // colour-table form: blue in the low byte
  pic->SetPalEntry(2, 0xFF0000); // red
  const fs::path target = folder / "picture.bmp";
  ASSERT_EQ(save(pic.object, target), S_OK);
  // Collects what a command prints. The commands send their error output the same way, so a
  // complaint appears in the failed comparison; a pipe that cannot be opened gives "".
  const auto output = [](const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[256];
      while (fgets(buffer, sizeof buffer, pipe))
        text += buffer;
      pclose(pipe);
    }
    return text;
  };
  EXPECT_EQ(output("identify -format '%w %h' '" + target.string() + "' 2>&1"), "5 2");
  // Point 0,0 is the top left here, so blue first confirms both the line order and the channel
  // order of the file as another program reads them.
  EXPECT_EQ(output("convert '" + target.string() + "' -format '%[pixel:p{0,0}] %[pixel:p{0,1}]' info: 2>&1"),
            "srgb(0,0,255) srgb(255,0,0)");
}

} // namespace
