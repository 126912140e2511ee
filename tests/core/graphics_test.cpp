/*
 * Exercises the item store through real files in a temporary folder: a dat image is built in
 * memory, written to disk, read with gread, then inspected or written back with gsave. Fake tables
 * log their check, load and update calls into one shared list, which shows the order of the
 * phases: an open checks every table before it loads one, and a save updates them before it
 * writes. The fake decoder and the message and progress recorders install themselves in global
 * hooks and put the previous ones back when destroyed.
 */
#include "core/failures.h"
#include "core/graphics.h"
#include "core/messages.h"
#include "core/progress.h"
#include "core/tobbleif.h"
#include "tests/fixtures/graphicsdat.h"
#include "tests/fixtures/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using core::ItemBytes;
using fixtures::DatBytes;

// A table object that records what the store hands it. Bytes that begin with
// 0xEE do not decode.
class FakeTable final : public core::DataTable {
public:
  // Keeps references to the store and the log, so both must outlive the table.
  FakeTable(int number, core::ItemStore& store, std::vector<std::string>& calls)
      : number_(number), store_(store), calls_(calls) {}

  int itemnumber() const override { return number_; }
  // Logs before it may throw, so a refused table still appears in the list. Being const, it cannot
  // change the table, which lets the store try a file without committing to it.
  void check(const ItemBytes& bytes) const override {
    calls_.push_back("check " + std::to_string(number_));
    if (!bytes.empty() && bytes[0] == 0xEE)
      throw core::RangeFailure("bad table");
  }
  void load(const ItemBytes& bytes) override {
    calls_.push_back("load " + std::to_string(number_));
    loaded = bytes;
  }
  // Writes the encoded bytes back into the store, as a save expects of a table that has changed.
  // With encoded empty the item stays as it was read.
  void update() override {
    calls_.push_back("update " + std::to_string(number_));
    if (updatefails)
      throw core::RangeFailure("cannot encode");
    if (!encoded.empty()) {
      // Setting the data does not change the size, so both calls are needed; a size larger than
      // the data would make the save fail.
      store_.setgitemdata(number_, encoded);
      store_.setgitemsize(number_, static_cast<std::int32_t>(encoded.size()));
    }
  }

  // The bytes of the latest load. Tests read it to see that a failed open handed nothing over.
  ItemBytes loaded;
  ItemBytes encoded; // what update stores; nothing when empty
  bool updatefails = false;

private:
  int number_;
  core::ItemStore& store_;
  std::vector<std::string>& calls_;
};

// Records every message shown while it lives.
class MessageRecorder {
public:
  // The handler captures this, so the recorder must stay at its address until the destructor takes
  // the handler out again.
  MessageRecorder()
      : previous_(core::setmessagehandler(
            [this](const std::string& text, core::MessageIcon) { shown.push_back(text); })) {}
  ~MessageRecorder() { core::setmessagehandler(previous_); }
  std::vector<std::string> shown;

private:
  core::MessageHandler previous_;
};

// Expands a "compressed" stream by dropping its first byte (0xC0) and
// repeating each remaining byte twice; anything else is refused like a bad
// stream. Counts its calls.
class FakeDecoder {
public:
  FakeDecoder()
      : previous_(core::setlzwdecoder([this](const ItemBytes& stored) {
          // Counts before the stream is examined, so refused streams are included.
          ++calls;
          if (stored.empty() || stored[0] != 0xC0)
            throw core::Failure("Decode ERR!");
          // For example, C0 01 02 becomes 01 01 02 02.
          ItemBytes out;
          for (std::size_t i = 1; i < stored.size(); ++i)
            out.insert(out.end(), 2, stored[i]);
          return out;
        })) {}
  ~FakeDecoder() { core::setlzwdecoder(previous_); }
  int calls = 0;

private:
  core::LzwDecoder previous_;
};

// A stream that the fake decoder expands to bytes doubled.
fixtures::DatItem fakecompressed(const DatBytes& half) {
  DatBytes stream{0xC0};
  stream.insert(stream.end(), half.begin(), half.end());
  // States the length the fake decoder really produces. Tests that need a size table that
  // disagrees overwrite expandedsize afterwards.
  return fixtures::compresseditem(stream, static_cast<std::int32_t>(2 * half.size()));
}

// Registration follows this order, and the expected call lists in the tests rely on it.
constexpr int tableitems[] = {556, 558, 559, 560, 561};

class GraphicsTest : public ::testing::Test {
protected:
  GraphicsTest() {
    for (int number : tableitems) {
      // The store gets a raw pointer to each table. The table lives on the heap, so the pointer
      // stays valid when the vector grows.
      tables.emplace_back(std::make_unique<FakeTable>(number, store, calls));
      store.registertable(tables.back().get());
    }
  }

  FakeTable& table(int number) {
    for (auto& t : tables)
      if (t->itemnumber() == number)
        return *t;
    throw std::logic_error("no such table");
  }

  // Writes dat as name and opens it.
  bool open(const fixtures::GraphicsDat& dat, const std::string& name = "graphics.dat") {
    return openbytes(dat.bytes(), name);
  }
  // Sets File and bytes first because gread takes its input from them. When the open fails, gread
  // puts back the values of the file that was open before.
  bool openbytes(const DatBytes& bytes, const std::string& name) {
    const std::string path = folder.file(name);
    fixtures::writefile(path, bytes);
    store.File = path;
    store.bytes = static_cast<std::int32_t>(bytes.size());
    return store.gread();
  }

  // Compares the store with the image that was written. The size checks run for each item, but
  // bodies are compared only where both sizes agree, since a compressed body differs from the
  // expanded bytes in the store.
  void expectstoreholds(const fixtures::GraphicsDat& dat) {
    ASSERT_EQ(store.numitems, static_cast<std::int32_t>(dat.items.size()));
    for (std::int32_t i = 0; i < store.numitems; ++i) {
      const auto& item = dat.items[static_cast<std::size_t>(i)];
      if (item.storedsize == item.expandedsize) {
        EXPECT_EQ(store.getgitemdata(i), item.body) << "item " << i;
      }
      EXPECT_EQ(store.getgitemsize(i), item.expandedsize) << "item " << i;
      EXPECT_EQ(store.getgitemsizecompressed(i), item.storedsize) << "item " << i;
    }
  }

  fixtures::TempFolder folder;
  // The store and the call list are declared before the tables and so are destroyed after them,
  // which keeps the tables' references valid to the end.
  core::graphics store;
  std::vector<std::string> calls;
  std::vector<std::unique_ptr<FakeTable>> tables;
  MessageRecorder messages;
  FakeDecoder decoder;
};

TEST_F(GraphicsTest, FullFileLoadsWithoutMessageAndHandsOverTheTables) {
  fixtures::GraphicsDat dat = fixtures::plaindat(563);
  dat.trailing = {1, 2, 3}; // ignored by the reader
  ASSERT_TRUE(open(dat));
  EXPECT_TRUE(messages.shown.empty());
  expectstoreholds(dat);
  // All checks come before the first load. A table refused at 561 can then still leave 556
  // untouched.
  EXPECT_EQ(calls, (std::vector<std::string>{"check 556", "check 558", "check 559", "check 560", "check 561",
                                             "load 556", "load 558", "load 559", "load 560", "load 561"}));
  EXPECT_EQ(table(559).loaded, fixtures::itembody(559));
}

// An unexpected count is only a warning: the open succeeds, and the extra item 563 can be reached
// like the others.
TEST_F(GraphicsTest, CountOtherThan563WarnsAndLoadsEveryItem) {
  const fixtures::GraphicsDat dat = fixtures::plaindat(564);
  ASSERT_TRUE(open(dat));
  EXPECT_EQ(messages.shown, (std::vector<std::string>{"CAUTION: Incorrect Dungeon size:  564 != 563"}));
  expectstoreholds(dat);
  EXPECT_EQ(store.getgitemdata(563), fixtures::itembody(563));
}

TEST_F(GraphicsTest, CompressedItemsAreExpandedAndEqualSizesTakenAsTheyAre) {
  fixtures::GraphicsDat dat = fixtures::plaindat(563);
  dat.items[7] = fakecompressed({1, 2, 3});         // stored 4 bytes, expanded 6
  dat.items[8] = fixtures::plainitem({0xC0, 9, 9}); // looks compressed, sizes equal
  dat.items[558] = fakecompressed({0x58, 0x58});
  ASSERT_TRUE(open(dat));
  // Only items 7 and 558 are decoded. Item 8 starts like a stream, but its equal sizes mark it as
  // stored plain.
  EXPECT_EQ(decoder.calls, 2);
  EXPECT_EQ(store.getgitemdata(7), (ItemBytes{1, 1, 2, 2, 3, 3}));
  EXPECT_EQ(store.getgitemsize(7), 6);
  EXPECT_EQ(store.getgitemsizecompressed(7), 4);
  EXPECT_EQ(store.getgitemdata(8), (ItemBytes{0xC0, 9, 9}));
  // The table receives the expanded bytes, not the stream.
  EXPECT_EQ(table(558).loaded, (ItemBytes{0x58, 0x58, 0x58, 0x58}));
}

TEST_F(GraphicsTest, StreamExpandingToAnotherLengthTakesTheExpandedLengthAsItsSize) {
  fixtures::GraphicsDat dat = fixtures::plaindat(563);
  dat.items[3] = fakecompressed({1, 2}); // expands to 4 bytes
  dat.items[3].expandedsize = 5;         // but the size table says 5
  ASSERT_TRUE(open(dat));
  EXPECT_EQ(store.getgitemdata(3), (ItemBytes{1, 1, 2, 2}));
  // The decoded length wins over the size table. Had the size stayed at 5, the save below would be
  // refused, because the item would be shorter than its size.
  EXPECT_EQ(store.getgitemsize(3), 4);
  // The save writes the item whole with its real size.
  store.File = folder.file("saved.dat");
  store.gsave();
  ASSERT_TRUE(openbytes(fixtures::readfile(store.File), "reopened.dat"));
  EXPECT_EQ(store.getgitemdata(3), (ItemBytes{1, 1, 2, 2}));
}

struct BrokenFile {
  const char* what;
  std::function<DatBytes()> bytes;
};

// Opens a good file, then tries one broken file after another on the same store. After each
// failure the items, File, bytes and the tables must still be those of the good file.
TEST_F(GraphicsTest, FailedOpenLeavesTheEarlierFileAsItWas) {
  const fixtures::GraphicsDat good = fixtures::plaindat(563);
  ASSERT_TRUE(open(good, "good.dat"));
  const std::string goodpath = store.File;
  const std::int32_t goodbytes = store.bytes;

  // Returns a function that builds the damaged image when called. The inner lambda copies damage,
  // because the parameter is gone once with has returned.
  const auto with = [](std::function<void(fixtures::GraphicsDat&)> damage) {
    return [damage] {
      fixtures::GraphicsDat dat = fixtures::plaindat(563);
      // Gives all items the same two bytes, unlike those of the good file, so an item taken over
      // from a broken file would be noticed.
      for (auto& item : dat.items)
        item.body = {0x11, 0x22}, item.storedsize = item.expandedsize = 2;
      damage(dat);
      return dat.bytes();
    };
  };
  const BrokenFile broken[] = {
      {"empty file", [] { return DatBytes{}; }},
      {"count cut", [] { return DatBytes{0x02}; }},
      {"size table cut",
       [] {
         // The count says 563, but only two bytes of the size table follow.
         return DatBytes{0x02, 0x33, 0x00, 0x03};
       }},
      {"last body cut",
       [with] {
         DatBytes b = with([](auto&) {})();
         b.pop_back();
         return b;
       }},
      {"too few items for the tables", [] { return fixtures::plaindat(561).bytes(); }},
      {"more than 32767 items",
       [] {
         // 0x8000 is 32768, one more than allowed. The size table is present in full and its zero
         // sizes need no bodies, so the count alone must cause the refusal.
         DatBytes b{0x80, 0x00};
         b.resize(2 + 4 * 32768, 0);
         return b;
       }},
      {"refused stream", with([](auto& dat) {
         // The sizes 2 and 9 differ, so the item goes to the decoder, which refuses it for not
         // starting with 0xC0.
         dat.items[3] = fixtures::compresseditem({0x01, 0x02}, 9);
       })},
      {"table that does not decode", with([](auto& dat) {
         dat.items[560] = fixtures::plainitem({0xEE, 0});
       })},
      {"item 556 beyond 32767 bytes",
       with([](auto& dat) { dat.items[556] = fixtures::plainitem(DatBytes(32768, 0x41)); })},
  };
  for (const BrokenFile& file : broken) {
    // Drops the calls of the good open and of the previous case; the load entries of the good open
    // would otherwise fail the loop below.
    calls.clear();
    EXPECT_FALSE(openbytes(file.bytes(), "broken.dat")) << file.what;
    expectstoreholds(good);
    EXPECT_EQ(store.File, goodpath) << file.what;
    EXPECT_EQ(store.bytes, goodbytes) << file.what;
    // Checks may have run before the failure, but a load would already have replaced a table.
    for (const std::string& call : calls)
      EXPECT_EQ(call.rfind("check", 0), 0u) << file.what << ": " << call;
    EXPECT_EQ(table(556).loaded, fixtures::itembody(556)) << file.what;
  }
  // The earlier file is still whole and saveable.
  store.File = folder.file("resaved.dat");
  store.gsave();
  EXPECT_EQ(fixtures::readfile(store.File), good.bytes());
}

TEST_F(GraphicsTest, MissingFileFailsBeforeAnyOpen) {
  store.File = folder.file("absent.dat");
  EXPECT_FALSE(store.gread());
  // No file was open before, so the store stays empty and even index 0 is out of range.
  EXPECT_EQ(store.numitems, 0);
  EXPECT_THROW(store.getgitemdata(0), core::IndexFailure);
}

TEST_F(GraphicsTest, SaveWritesExpandedSizesTwiceAndReadsBackTheSame) {
  fixtures::GraphicsDat dat = fixtures::plaindat(563);
  dat.items[7] = fakecompressed({1, 2, 3});
  ASSERT_TRUE(open(dat));
  table(559).encoded = {5, 5, 9};
  // The size decides how much is written: of these five bytes only 1 and 2 reach the file.
  store.setgitemdata(10, {1, 2, 3, 4, 5}); // longer than its size: written cut
  store.setgitemsize(10, 2);

  // An older, longer file at the target ends up replaced whole.
  const std::string target = folder.file("saved.dat");
  // The old file is made longer so that bytes left behind its new end would spoil the comparison.
  fixtures::writefile(target, DatBytes(40000, 0x77));
  store.File = target;
  calls.clear();
  store.gsave();
  EXPECT_EQ(calls,
            (std::vector<std::string>{"update 556", "update 558", "update 559", "update 560", "update 561"}));

  fixtures::GraphicsDat expected = fixtures::plaindat(563);
  // Item 7 was read compressed but is written expanded, with 6 in both size fields.
  expected.items[7] = fixtures::plainitem({1, 1, 2, 2, 3, 3});
  expected.items[10] = fixtures::plainitem({1, 2});
  expected.items[559] = fixtures::plainitem({5, 5, 9});
  EXPECT_EQ(fixtures::readfile(target), expected.bytes());
  EXPECT_EQ(store.getgitemsizecompressed(7), 4); // stored sizes in memory stay as read

  // Since the save wrote equal sizes, reopening must take each item as it is and leave the
  // decoder's count unchanged.
  const int decodes = decoder.calls;
  ASSERT_TRUE(open(expected, "saved.dat"));
  EXPECT_EQ(decoder.calls, decodes);
  expectstoreholds(expected);
}

// Each refusal damages one item, tries to save over a known old file and then repairs the item, so
// the next case fails for its own reason only.
TEST_F(GraphicsTest, RefusedSaveLeavesTheOldFileByteIdentical) {
  ASSERT_TRUE(open(fixtures::plaindat(563)));
  const std::string target = folder.file("keep.dat");
  const DatBytes old(1234, 0x5A);
  store.File = target;

  const struct {
    const char* what;
    std::function<void()> damage;
    std::function<void()> repair;
  } refusals[] = {
      {"item longer than 65535 bytes",
       [&] {
         store.setgitemdata(3, ItemBytes(65536, 1));
         // The size is one above what a size word holds. The repair resets only the size to 3; the
         // long data may stay, as a save cuts it to the size.
         store.setgitemsize(3, 65536);
       },
       [&] { store.setgitemsize(3, 3); }},
      {"item shorter than its size", [&] { store.setgitemsize(4, 10); }, [&] { store.setgitemsize(4, 3); }},
      {"negative size", [&] { store.setgitemsize(5, -1); }, [&] { store.setgitemsize(5, 3); }},
  };
  for (const auto& refusal : refusals) {
    fixtures::writefile(target, old);
    refusal.damage();
    EXPECT_THROW(store.gsave(), core::FileFailure) << refusal.what;
    EXPECT_EQ(fixtures::readfile(target), old) << refusal.what;
    refusal.repair();
  }

  fixtures::writefile(target, old);
  // A table that fails to update passes its own RangeFailure through, and the target must not have
  // been touched by then.
  table(560).updatefails = true;
  EXPECT_THROW(store.gsave(), core::RangeFailure);
  EXPECT_EQ(fixtures::readfile(target), old);
  table(560).updatefails = false;

  // The two entries are graphics.dat, written by open, and keep.dat.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2)
      << "no temporary file left";
}

// The size table claims 65535, which fits, so only the real decoded length can cause the refusal:
// 2 x 32768 = 65536 is one byte too many.
TEST_F(GraphicsTest, AnItemExpandingBeyond65535BytesFailsTheOpen) {
  const fixtures::GraphicsDat good = fixtures::plaindat(563);
  ASSERT_TRUE(open(good, "good.dat"));
  for (const std::size_t half : {std::size_t{32768}, std::size_t{40000}}) {
    fixtures::GraphicsDat dat = fixtures::plaindat(563);
    dat.items[9] = fakecompressed(DatBytes(half, 0x33)); // expands to 2 x half bytes
    dat.items[9].expandedsize = 65535;
    EXPECT_FALSE(open(dat, "toolong.dat")) << half;
    expectstoreholds(good);
  }
  // 65535 bytes still open: the size words hold them.
  fixtures::GraphicsDat fits = fixtures::plaindat(563);
  // Doubling gives even lengths only, so 65534 is the largest size within the limit that the fake
  // decoder can reach.
  fits.items[9] = fakecompressed(DatBytes(32767, 0x33));
  ASSERT_TRUE(open(fits, "fits.dat"));
  EXPECT_EQ(store.getgitemsize(9), 65534);
}

TEST_F(GraphicsTest, AReadOnlyTargetIsRefusedAndKeptByteIdentical) {
  ASSERT_TRUE(open(fixtures::plaindat(563)));
  const std::string target = folder.file("readonly.dat");
  const DatBytes old(1234, 0x5A);
  fixtures::writefile(target, old);
  std::filesystem::permissions(target,
                               std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  store.File = target;
  try {
    store.gsave();
    ADD_FAILURE() << "saved over a read-only file";
  } catch (const core::WriteFailure& failure) {
    // The failure must name the file the caller asked for, not a temporary one.
    EXPECT_EQ(failure.path, target);
  }
  EXPECT_EQ(fixtures::readfile(target), old);
  // Raw export has to respect the read-only mode in the same way as a save.
  EXPECT_THROW(store.gexport_raw(3, target), core::FileFailure);
  EXPECT_EQ(fixtures::readfile(target), old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2)
      << "no temporary file left";
}

// Many file systems limit a name to 255 bytes. A temporary name made by adding a suffix to the
// target's name would exceed that and fail.
TEST_F(GraphicsTest, NamesAsLongAsTheFileSystemAllowsAreSavedAndExported) {
  const fixtures::GraphicsDat dat = fixtures::plaindat(563);
  ASSERT_TRUE(open(dat));
  const std::string name = std::string(251, 'n') + ".dat"; // 255 bytes
  store.File = folder.file(name);
  store.gsave();
  EXPECT_EQ(fixtures::readfile(store.File), dat.bytes());
  // The second save replaces an existing file, where the first one created it.
  store.gsave(); // and again over the file now there
  EXPECT_EQ(fixtures::readfile(store.File), dat.bytes());
  const std::string exported = folder.file(std::string(251, 'e') + ".dat");
  store.gexport_raw(3, exported);
  EXPECT_EQ(fixtures::readfile(exported), fixtures::itembody(3));
}

TEST_F(GraphicsTest, UnwritableTargetFailsWithFileFailure) {
  ASSERT_TRUE(open(fixtures::plaindat(563)));
  store.File = folder.file("no-such-folder/graphics.dat");
  EXPECT_THROW(store.gsave(), core::FileFailure);
}

// Records the progress calls of an open.
class ProgressRecorder final : public core::Progress {
public:
  ProgressRecorder() : previous_(core::setprogress(this)) {}
  ~ProgressRecorder() { core::setprogress(previous_); }
  void setcaption(const std::string&) override {}
  void settitle(const std::string& text) override { title = text; }
  void setmax(std::int16_t max) override { log.push_back("max " + std::to_string(max)); }
  // Logs position 0 and the steps of the Loading phase. Steps above 0 under other titles are left
  // out, or hundreds of entries would swamp the log.
  void setcurrent(std::int16_t position) override {
    if (position == 0 || title.rfind("Loading", 0) == 0)
      log.push_back("current " + std::to_string(position));
  }
  void setupdateinterval(std::int16_t value) override {
    interval = value;
    log.push_back("interval " + std::to_string(value));
  }
  std::int16_t updateinterval() const override { return interval; }
  // Stores the title with the redraw, so the log shows that the title was set first.
  void redraw() override { log.push_back("redraw " + title); }
  void show() override {}
  void hide() override {}

  std::vector<std::string> log;
  std::string title;
  std::int16_t interval = 8;

private:
  core::Progress* previous_;
};

TEST_F(GraphicsTest, OpenShowsItsPhases) {
  ProgressRecorder progress;
  ASSERT_TRUE(open(fixtures::plaindat(563)));
  // The order is part of the check: a phase sets its maximum before it advances. Six Loading steps
  // match the maximum of 6, from item 556 to 562 without 557.
  const std::vector<std::string> expected = {"current 0",
                                             "interval 8",
                                             "max 563",
                                             "current 0", // bodies, item 0 first
                                             "current 0",
                                             "interval 1",
                                             "max 6",
                                             "redraw Loading file 556...",
                                             "current 1",
                                             "redraw Loading file 558...",
                                             "current 2",
                                             "redraw Loading file 559...",
                                             "current 3",
                                             "redraw Loading file 560...",
                                             "current 4",
                                             "redraw Loading file 561...",
                                             "current 5",
                                             "redraw Loading file 562...",
                                             "current 0",
                                             "max 562",
                                             "redraw Loading file 562...",
                                             "current 0"};
  EXPECT_EQ(progress.log, expected);
  // The bitmap phase ends on the last item, which only the title shows because its positions are
  // not logged.
  EXPECT_EQ(progress.title, "Creating bitmap #0562...");
}

TEST_F(GraphicsTest, ItemAccessOutsideTheStoreFails) {
  ASSERT_TRUE(open(fixtures::plaindat(563)));
  // These are the indexes just outside the valid range 0 to 562.
  for (std::int32_t index : {-1, 563}) {
    EXPECT_THROW(store.getgitemdata(index), core::IndexFailure) << index;
    EXPECT_THROW(store.getgitemsize(index), core::IndexFailure) << index;
    EXPECT_THROW(store.setgitemdata(index, {}), core::IndexFailure) << index;
    EXPECT_THROW(store.setgitemsize(index, 0), core::IndexFailure) << index;
    EXPECT_EQ(store.getgbitmapwidth(index), 0) << index; // a lookup outside the file finds no picture
  }
  store.setgitemdata(0, {9, 8});
  EXPECT_EQ(store.getgitemdata(0), (ItemBytes{9, 8}));
  EXPECT_EQ(store.getgitemsize(0), 3) << "the size is set apart from the bytes";
  // After the resize item 1 has size 0, and index 2 is the first one outside.
  store.setsize(2);
  EXPECT_EQ(store.getgitemsize(1), 0);
  EXPECT_THROW(store.getgitemsize(2), core::IndexFailure);
}

TEST_F(GraphicsTest, RawExportAndImportRoundTrip) {
  fixtures::GraphicsDat dat = fixtures::plaindat(563);
  dat.items[12] = fixtures::plainitem({0, 0x90, 0xFF, 7, 0});
  dat.items[13] = fixtures::plainitem({});
  ASSERT_TRUE(open(dat));
  const std::string path = folder.file("item.dat");
  // An export that did not truncate the old file would leave some of its 100 bytes behind, and the
  // import would return too many.
  fixtures::writefile(path, DatBytes(100, 0x33)); // longer old file
  for (std::int32_t item : {12, 13}) {
    store.gexport_raw(item, path);
    // The starting byte shows that the import replaces the buffer instead of appending to it, also
    // for the empty item 13.
    ItemBytes back{42};
    EXPECT_EQ(store.import_raw(back, path), store.getgitemsize(item));
    EXPECT_EQ(back, store.getgitemdata(item));
  }
  // A failed import must leave the caller's bytes alone.
  ItemBytes untouched{1};
  EXPECT_THROW(store.import_raw(untouched, folder.file("absent.dat")), core::FileFailure);
  EXPECT_EQ(untouched, (ItemBytes{1}));
  EXPECT_THROW(store.gexport_raw(0, folder.file("no-such-folder/x.dat")), core::FileFailure);
}

} // namespace
