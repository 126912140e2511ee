/*
 * Checks how the program finds the codec library and expands data through it, from start-up and
 * single streams to whole graphics files and sounds. The fixture gives each test its own registry
 * and records the messages shown. Tests that need the library skip when it is not built and
 * otherwise register it before they use it; the rest run with nothing registered. The stream to
 * expand travels in the shared core::lzwbuffer(), so a test fills that before it calls
 * core::decompress().
 */
#include "core/bytefields.h"
#include "core/failures.h"
#include "core/graphics.h"
#include "core/messages.h"
#include "core/objectnames.h"
#include "core/startup.h"
#include "core/tobbleif.h"
#include "tests/fixtures/codecregistry.h"
#include "tests/fixtures/graphicsdat.h"
#include "tests/fixtures/lzwencoder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Shown {
  std::string text;
  core::MessageIcon icon;
};

class TobbleIfTest : public ::testing::Test {
protected:
  // Keeps the handler that was installed before, since the new one refers to this fixture and must
  // not outlast it.
  TobbleIfTest()
      : previous(core::setmessagehandler([this](const std::string& text, core::MessageIcon icon) {
          shown.push_back({text, icon});
        })) {}
  ~TobbleIfTest() override { core::setmessagehandler(previous); }

  fixtures::CodecRegistry registry;
  std::vector<Shown> shown;
  // Declared after shown because members are initialised in order: the handler installed here
  // appends to shown, which must exist by then.
  core::MessageHandler previous;
};

const char* const installmessage =
    "Tobble is not installed correctly. Try next script in Tobble package.\r\n\r\nReg_Tobbledll.bat";

TEST_F(TobbleIfTest, UnregisteredLibraryShowsTheInstallationMessageAndStartUpEnds) {
  bool windowshown = false;
  EXPECT_NE(core::Main([&] { windowshown = true; }), 0);
  EXPECT_FALSE(windowshown);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, installmessage);
  EXPECT_EQ(shown[0].icon, core::MessageIcon::critical);
}

TEST_F(TobbleIfTest, RegisteredLibraryThatIsGoneCountsAsNotInstalled) {
  SKIP_WITHOUT_BUILT_CODEC();
  const std::string copy = registry.folder.file("moved-away.so");
  // Works on a copy, so that removing the registered file leaves the built library in place for
  // the other tests.
  std::filesystem::copy_file(fixtures::CodecRegistry::bindir() + "/ORVEL_Addon_Tobble.so", copy);
  ASSERT_TRUE(registry.registerlibrary(copy));
  std::filesystem::remove(copy);
  EXPECT_EQ(core::createhelpers(), core::HelperStatus::notinstalled);
}

TEST_F(TobbleIfTest, StartUpWithTheLibraryShowsTheWindowThenFillsTheNames) {
  SKIP_WITHOUT_BUILT_CODEC();
  ASSERT_TRUE(registry.registerbuilt());
  bool windowshown = false;
  EXPECT_EQ(core::Main([&] { windowshown = true; }), 0);
  EXPECT_TRUE(windowshown);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(core::getobjname(133), "BONES(PARTY)");
  EXPECT_FALSE(std::filesystem::exists(core::apppath() + "/debug.txt")) << "the debug log is off";
  EXPECT_TRUE(std::filesystem::exists(core::apppath())) << core::apppath();
  // Callers add the separator themselves, as the debug.txt check above does.
  EXPECT_NE(core::apppath().back(), '/');
  core::closedebuglog(); // nothing to close
}

TEST_F(TobbleIfTest, DecodeExpandsTheBufferNotTheArgument) {
  SKIP_WITHOUT_BUILT_CODEC();
  ASSERT_TRUE(registry.registerbuilt());
  const core::ItemBytes item = {1, 2, 2, 2, 2, 2, 0x90, 3, 1, 2, 2, 2};
  core::lzwbuffer() = fixtures::lzwcompress(item);
  EXPECT_EQ(core::lzwdecode({0x55, 0x66}), item);
  EXPECT_EQ(core::decompress(), item);
}

TEST_F(TobbleIfTest, RefusedStreamFailsWithTheCodecsDescription) {
  SKIP_WITHOUT_BUILT_CODEC();
  ASSERT_TRUE(registry.registerbuilt());
  core::lzwbuffer() = {}; // an empty stream does not expand
  // Caught by hand instead of with EXPECT_THROW because the text is checked too; FAIL reports the
  // case where nothing is thrown.
  try {
    core::decompress();
    FAIL() << "an empty stream expanded";
  } catch (const core::Failure& failure) {
    EXPECT_STREQ(failure.what(), "Decode ERR!");
  }
}

TEST_F(TobbleIfTest, OpenExpandsCompressedItemsThroughTheCodec) {
  SKIP_WITHOUT_BUILT_CODEC();
  ASSERT_TRUE(registry.registerbuilt());
  fixtures::GraphicsDat dat = fixtures::plaindat(563);
  const core::ItemBytes picture(300, 0x11); // a long run: the stored stream is much shorter
  core::ItemBytes table = {0, 1, 0x90, 2};
  table.resize(40, 3); // a stream as long as its item would read as a plain item
  dat.items[5] = fixtures::compresseditem(fixtures::lzwcompress(picture), 300);
  dat.items[559] = fixtures::compresseditem(fixtures::lzwcompress(table), 40);
  core::graphics store;
  store.File = registry.folder.file("graphics.dat");
  fixtures::writefile(store.File, dat.bytes());
  ASSERT_TRUE(store.gread());
  EXPECT_EQ(store.getgitemdata(5), picture);
  EXPECT_EQ(store.getgitemdata(559), table);
  EXPECT_LT(store.getgitemsizecompressed(5), 300);

  dat.items[6] = fixtures::compresseditem({}, 40); // an empty stream does not expand
  store.File = registry.folder.file("damaged.dat");
  fixtures::writefile(store.File, dat.bytes());
  // One item that cannot be expanded is enough to refuse the whole file.
  EXPECT_FALSE(store.gread());
  EXPECT_EQ(store.getgitemdata(5), picture) << "the earlier file stays";
}

TEST_F(TobbleIfTest, SoundItemsTravelAsWaveFiles) {
  SKIP_WITHOUT_BUILT_CODEC();
  ASSERT_TRUE(registry.registerbuilt());
  fixtures::GraphicsDat dat = fixtures::plaindat(563);
  // Big-endian count 0x0003, then one sample in each half byte, high half first: 8, F and 8 become
  // 8 * 16 = 128, 15 * 16 = 240 and 128. The last half byte, 0, lies past the count.
  dat.items[533] = fixtures::plainitem({0x00, 0x03, 0x8F, 0x80}); // 3 samples: 128, 240, 128
  dat.items[534] = fixtures::plainitem({0x00});                   // no sample count
  core::graphics store;
  store.File = registry.folder.file("graphics.dat");
  fixtures::writefile(store.File, dat.bytes());
  ASSERT_TRUE(store.gread());

  const std::string wave = registry.folder.file("sound.wav");
  store.gexport_snd1(533, wave);
  const fixtures::DatBytes written = fixtures::readfile(wave);
  // 58 bytes of header come before the three samples, one byte each.
  ASSERT_EQ(written.size(), 58u + 3u);
  EXPECT_EQ(fixtures::DatBytes(written.end() - 3, written.end()), (fixtures::DatBytes{128, 240, 128}));

  core::ItemBytes snd1;
  const std::int32_t length = store.import_snd1(snd1, wave);
  EXPECT_EQ(length, static_cast<std::int32_t>(snd1.size()));
  EXPECT_EQ(core::sread_word(snd1, 1), 3) << "the sample count leads the item";
  EXPECT_EQ(store.getgitemdata(533), (core::ItemBytes{0x00, 0x03, 0x8F, 0x80})) << "the store is not touched";

  // Exports to the same path as the good conversion, so comparing with written shows whether the
  // refused one touched the file.
  EXPECT_THROW(store.gexport_snd1(534, wave), core::Failure);
  EXPECT_EQ(fixtures::readfile(wave), written) << "a refused conversion leaves the old file";
}

TEST_F(TobbleIfTest, WithoutTheLibraryExpansionFails) {
  // A valid stream, so that the missing registration, not the data, makes the expansion fail.
  core::lzwbuffer() = fixtures::lzwcompress({1, 2, 3});
  EXPECT_THROW(core::decompress(), core::Failure);
}

} // namespace
