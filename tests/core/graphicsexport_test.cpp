/*
 * Checks how core::graphics writes stored items to files, above all IMG1 pictures as 8-bit BMP
 * files. The fixture puts chosen bytes into items 2 to 4 of a generated file, opens it, exports an
 * item and compares the resulting bytes with offsets and rows worked out by hand. The picture
 * exports go through a lenient decoder that accepts some streams the codec library refuses, and
 * the last test compares that decoder with random samples. Palette changes must follow the open,
 * because the open rebuilds the built-in palettes.
 */
#include "core/bmpexport.h"
#include "core/failures.h"
#include "core/graphics.h"
#include "tests/core/typedmap.h"
#include "tests/fixtures/codecregistry.h"
#include "tests/fixtures/graphicsdat.h"
#include "tests/fixtures/img1stream.h"
#include "tests/fixtures/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace {

using core::ItemBytes;

std::uint32_t le32(const ItemBytes& bytes, std::size_t offset) {
  // The top byte is widened before the shift, since a byte of 128 or more moved up by 24 would
  // reach the sign bit of an int. Offsets are not checked, so callers need a buffer long enough.
  return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
         static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}
std::uint32_t le16(const ItemBytes& bytes, std::size_t offset) {
  return bytes[offset] | bytes[offset + 1] << 8;
}

class BmpExportTest : public ::testing::Test {
protected:
  // Opens a file whose items 2, 3 and 4 hold the given bytes.
  void openwith(const ItemBytes& item2, const ItemBytes& item3 = {0, 1, 0, 1, 0},
                const ItemBytes& item4 = {1}) {
    // By default item 3 is a 1 x 1 picture of colour 0, from four size bytes and a run of one, and
    // item 4 is a single raw byte.
    fixtures::GraphicsDat dat = fixtures::plaindat(563);
    dat.items[2] = fixtures::plainitem(item2);
    dat.items[3] = fixtures::plainitem(item3);
    dat.items[4] = fixtures::plainitem(item4);
    store.File = folder.file("graphics.dat");
    fixtures::writefile(store.File, dat.bytes());
    ASSERT_TRUE(store.gread());
    store.curPalette = store.gPALETTE_MAIN;
  }
  ItemBytes exported(std::int32_t item, std::int16_t mirrored = 0) {
    const std::string path = folder.file("export.bmp");
    // Successive exports in one test share this path, so the bytes are read back before the next
    // one replaces them.
    store.gexport_img1(item, path, mirrored);
    return fixtures::readfile(path);
  }

  fixtures::TempFolder folder;
  core::graphics store;
};

TEST_F(BmpExportTest, HeaderOfAPictureWithPaddedLines) {
  openwith(fixtures::Img1Writer(5, 2).command(4, 1).command(4, 2).bytes()); // 5 x 2: lines of 1s and 2s
  const ItemBytes bmp = exported(2);
  // 14 bytes of file header, 40 of info header, 256 x 4 of colour table and two lines of 8 make
  // 1094. This is an ASSERT because the reads below index the buffer unchecked.
  ASSERT_EQ(bmp.size(), 1094u);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  const struct {
    std::size_t offset;
    std::uint32_t value;
    const char* field;
  } fields[] = {{2, 1094, "file size"},
                {10, 1078, "pixel offset"},
                {14, 40, "info size"},
                {18, 5, "width"},
                {22, 2, "height"},
                {30, 0, "compression"},
                {34, 16, "image size"},
                {38, 2835, "x resolution"},
                {42, 2835, "y resolution"},
                {46, 256, "colours used"},
                {50, 256, "colours important"}};
  for (const auto& f : fields)
    EXPECT_EQ(le32(bmp, f.offset), f.value) << f.field;
  EXPECT_EQ(le16(bmp, 26), 1u);
  EXPECT_EQ(le16(bmp, 28), 8u);
  // The colour table starts at 14 + 40 = 54 with four bytes an entry, so colour 15 is at 114.
  EXPECT_EQ(le32(bmp, 54 + 4 * 15), 0x00FFFFFFu); // colour 15: white
  // Bottom line first, each padded to 8 bytes.
  EXPECT_EQ(ItemBytes(bmp.begin() + 1078, bmp.end()),
            (ItemBytes{2, 2, 2, 2, 2, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0}));
}

TEST_F(BmpExportTest, MirrorOnlyForPositiveFlags) {
  openwith(fixtures::Img1Writer(3, 1).command(0, 1).command(0, 2).command(0, 3).bytes());
  // The fourth byte of each row is padding. Mirroring reverses the three pixels and leaves the
  // padding at the end.
  const struct {
    std::int16_t mirrored;
    ItemBytes row;
  } cases[] = {{0, {1, 2, 3, 0}}, {1, {3, 2, 1, 0}}, {-1, {1, 2, 3, 0}}};
  for (const auto& c : cases) {
    const ItemBytes bmp = exported(2, c.mirrored);
    EXPECT_EQ(ItemBytes(bmp.begin() + 1078, bmp.end()), c.row) << c.mirrored;
  }
}

TEST_F(BmpExportTest, ColourTableFromTheCurrentPalette) {
  openwith(fixtures::Img1Writer(4, 1).command(3, 9).bytes());
  // Copied first, because a later copy would overwrite entries 9 and 10.
  store.copypalette(store.gPALETTE_MAIN, store.gPALETTE_CUSTOM);
  store.setpalette(store.gPALETTE_CUSTOM, 9, 0x12 | 0x34 << 8 | 0xF0 << 16);
  store.setpalette(store.gPALETTE_CUSTOM, 10,
                   static_cast<std::int32_t>(0xAA808080u)); // top byte never written
  store.curPalette = store.gPALETTE_CUSTOM;
  const ItemBytes bmp = exported(2);
  // Entry 9 begins 36 bytes into the table. The palette keeps red lowest but a BMP stores blue,
  // green, red and a zero, so 0x12, 0x34, 0xF0 come out reversed.
  EXPECT_EQ(ItemBytes(bmp.begin() + 54 + 36, bmp.begin() + 54 + 44),
            (ItemBytes{0xF0, 0x34, 0x12, 0, 0x80, 0x80, 0x80, 0}));
  EXPECT_EQ(bmp.size(), 1078u + 4u);
}

TEST_F(BmpExportTest, LenientDecodeOfShortStreamsAndCopiesFromAboveTheTop) {
  // 4 x 2: two pixels of 5, then the stream ends.
  openwith(fixtures::Img1Writer(4, 2).command(1, 5).bytes(),
           // 3 x 2: a copy of 2 inside the first line (zeros), then 7; a run of 3 of 6.
           fixtures::Img1Writer(3, 2).command(11, 7).byteoperand(1).command(2, 6).bytes());
  const ItemBytes shortstream = exported(2);
  // The missing pixels become zeros instead of a failure. The bottom line comes first, so the two
  // pixels of 5 appear in the second group.
  EXPECT_EQ(ItemBytes(shortstream.begin() + 1078, shortstream.end()), (ItemBytes{0, 0, 0, 0, 5, 5, 0, 0}));
  const ItemBytes copied = exported(3);
  // The top line is 0, 0, 7 and the bottom one 6, 6, 6, each followed by one byte of padding.
  EXPECT_EQ(ItemBytes(copied.begin() + 1078, copied.end()), (ItemBytes{6, 6, 6, 0, 0, 0, 7, 0}));
}

TEST_F(BmpExportTest, StreamPastItsPictureFailsWithoutTouchingTheFile) {
  // 1 x 1 with a run of 65,536 pixels: beyond the 2,048 spare pixels.
  openwith(fixtures::Img1Writer(1, 1).command(12, 3).wordoperand(0xFFFF).bytes());
  const std::string path = folder.file("keep.bmp");
  fixtures::writefile(path, {1, 2, 3});
  // The file must keep its old bytes, so decoding has to finish before the path is opened for
  // writing.
  EXPECT_THROW(store.gexport_img1(2, path, 0), core::IndexFailure);
  EXPECT_EQ(fixtures::readfile(path), (fixtures::DatBytes{1, 2, 3}));
  const std::string absent = folder.file("absent.bmp");
  EXPECT_THROW(store.gexport_img1(2, absent, 0), core::IndexFailure);
  // For the same reason a failed export must not leave a new, empty file.
  EXPECT_FALSE(std::filesystem::exists(absent));
}

TEST_F(BmpExportTest, DamagedSizesAreRefusedNotAllocated) {
  // 65535 x 65535 is 4,294,836,225 pixels, too many for a signed 32-bit count, and only one byte
  // of data follows the sizes.
  openwith({0xFF, 0xFF, 0xFF, 0xFF, 0x00}, {0x00}); // 65535 x 65535; an item shorter than its size words
  EXPECT_THROW(store.gexport_img1(2, folder.file("huge.bmp"), 0), core::Failure);
  EXPECT_THROW(store.gexport_img1(3, folder.file("short.bmp"), 0), core::EndOfDataFailure);
}

TEST_F(BmpExportTest, ReplacesALargerFileWhole) {
  openwith(fixtures::Img1Writer(4, 1).command(3, 2).bytes());
  const std::string path = folder.file("big.bmp");
  fixtures::writefile(path, fixtures::DatBytes(5000, 0xEE));
  store.gexport_img1(2, path, 0);
  // 1078 bytes before the pixels plus one line of four; leftovers of the old file would keep the
  // size at 5000.
  EXPECT_EQ(std::filesystem::file_size(path), 1082u);
}

TEST_F(BmpExportTest, ExportChoosesTheFormatByTheMapsType) {
  // An open builds the pictures of the map's IMG1 items through the codec.
  SKIP_WITHOUT_BUILT_CODEC();
  fixtures::CodecRegistry registry;
  ASSERT_TRUE(registry.registerbuilt());
  // The codec and the map must both be in place before openwith, because the open uses them to
  // build item 2.
  TypedMap map(folder, {"RAW", "RAW", "IMG1", "TXT1", "RAW"});
  openwith(fixtures::Img1Writer(4, 1).command(3, 2).bytes());
  store.gExport(2, folder.file("picture"));
  EXPECT_EQ(fixtures::readfile(folder.file("picture")).size(), 1082u);
  store.gExport(3, folder.file("text"));
  // A TXT1 item is exported as neither picture nor raw bytes: no file appears.
  EXPECT_FALSE(std::filesystem::exists(folder.file("text")));
  store.gExport(4, folder.file("raw"));
  EXPECT_EQ(fixtures::readfile(folder.file("raw")), (fixtures::DatBytes{1}));
  store.gExport(10, folder.file("outside")); // beyond the map: "OOR", raw
  EXPECT_EQ(fixtures::readfile(folder.file("outside")), fixtures::itembody(10));
}

TEST(ExportDecoder, AgreesWithEveryCommandOfTheFormat) {
  // The fixed seed gives the same samples on each run, so a failure can be repeated.
  std::mt19937 random(2110);
  for (const auto& [width, height] :
       std::vector<std::pair<int, int>>{{1, 1}, {7, 3}, {32, 29}, {320, 200}, {13, 50}}) {
    const fixtures::Img1Sample sample = fixtures::randomimg1(random, width, height);
    const core::LenientPicture picture =
        core::decodeimg1lenient(sample.item, static_cast<std::int32_t>(sample.item.size()));
    // The decoder's buffer has spare pixels after the picture, so just the first width x height
    // are compared.
    EXPECT_EQ(std::vector<std::uint8_t>(picture.pixels.begin(), picture.pixels.begin() + width * height),
              sample.pixels)
        << width << " x " << height;
  }
}

} // namespace
