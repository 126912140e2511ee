/*
 * Writes map texts into a temporary folder and checks what core::mapfile reads from them. A map is
 * a header line followed by item lines of comma-separated fields: the item number, the type, a
 * field the answers do not use, and the two parts of the name. The numbers must count up from 0
 * without gaps. A read that fails throws FileFailure and leaves the item count of the last good
 * read, which several tests check by reading a good map first. The last test reads the real dm.map
 * instead.
 */
#include "core/failures.h"
#include "core/mapfile.h"
#include "core/startup.h"
#include "tests/fixtures/tempfolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// Gives each test its own folder and a mapfile that points to dm.map inside it.
class MapFileTest : public ::testing::Test {
protected:
  // Writes text as the map and reads it into map.
  void readmap(const std::string& text) {
    writemap(text);
    map.read();
  }
  // Binary mode keeps CR and LF exactly as the test wrote them. The temporary stream closes at the
  // end of the statement, so the text is on disk before read() opens it.
  void writemap(const std::string& text) { std::ofstream(map.File, std::ios::binary) << text; }

  // Must stay declared above map, whose initialiser calls folder.file(); members are initialised
  // in declaration order.
  fixtures::TempFolder folder;
  core::mapfile map = [this] {
    core::mapfile m;
    m.File = folder.file("dm.map");
    return m;
  }();
};

TEST_F(MapFileTest, TypeIsFieldOneAndNameIsFieldsThreeAndFour) {
  // Fields count from 0. The line numbered 0001 shows that leading zeros are accepted in the item
  // number.
  readmap("header, ignored\n"
          "0,q,r,s,t\n"
          "0001,IMG1,main,Wall ornament 3,Front view,extra,more\n"
          "2, IMG1,x,kind,detail\n");
  EXPECT_EQ(map.itemcount(), 3);
  EXPECT_EQ(map.gettype(0), "q");
  EXPECT_EQ(map.getname(0), "[s] t");
  EXPECT_EQ(map.gettype(1), "IMG1");
  EXPECT_EQ(map.getname(1), "[Wall ornament 3] Front view"); // field 5 is not part of the name
  EXPECT_EQ(map.gettype(2), " IMG1");                        // no trimming: not a picture type
}

TEST_F(MapFileTest, NumbersOutsideTheMapAnswerOOR) {
  readmap("header\n0,IMG1,c,d,e\n");
  // 1 is the first number past this one-item map, and 801 the first past the largest map.
  for (std::int32_t i : {-1, 1, 801, 2147483647}) {
    EXPECT_EQ(map.gettype(i), "OOR") << i;
    EXPECT_EQ(map.getname(i), "OOR") << i;
  }
}

TEST_F(MapFileTest, CrLfLineEndsLeaveNoCarriageReturn) {
  readmap("header\r\n0,IMG1,c,d,e\r\n1,TXT1,h,i,j\r\n");
  // The carriage return would otherwise end up at the end of the name, the last field of the line.
  EXPECT_EQ(map.getname(0), "[d] e");
  EXPECT_EQ(map.getname(1), "[i] j");
  EXPECT_EQ(map.gettype(1), "TXT1");
}

TEST_F(MapFileTest, BlankLinesAfterTheLastItemLineAreIgnored) {
  // Lines holding only a CR, blanks or tabs count as blank too.
  for (const char* text :
       {"header\n0,IMG1,c,d,e\n1,RAW,c,d,e\n\n", "header\n0,IMG1,c,d,e\n1,RAW,c,d,e\r\n\r\n \t\n",
        "header\n0,IMG1,c,d,e\n1,RAW,c,d,e\n\n\n"}) {
    readmap(text);
    EXPECT_EQ(map.itemcount(), 2) << text;
    EXPECT_EQ(map.gettype(1), "RAW") << text;
  }
}

TEST_F(MapFileTest, AtMost801ItemLines) {
  std::string text = "header\n";
  // Item lines from number 801 on are dropped without a failure, so 800 is the last one that
  // answers.
  for (int i = 0; i < 900; ++i)
    text += std::to_string(i) + ",RAW,-,Item," + std::to_string(i) + "\n";
  readmap(text);
  EXPECT_EQ(map.itemcount(), 801);
  EXPECT_EQ(map.getname(800), "[Item] 800");
  EXPECT_EQ(map.getname(801), "OOR");
}

TEST_F(MapFileTest, ShortLineFailsAndKeepsTheEarlierCount) {
  readmap("header\n0,IMG1,c,d,e\n1,RAW,c,d,e\n");
  // The first text has a line of four fields where five are needed; the second has a blank line
  // with an item line after it.
  for (const char* bad : {"header\n0,IMG1,c,d,e\n1,b,c,d\n", "header\n0,IMG1,c,d,e\n\n1,RAW,c,d,e\n"}) {
    writemap(bad);
    EXPECT_THROW(map.read(), core::FileFailure) << bad;
    EXPECT_EQ(map.itemcount(), 2) << bad;
  }
  // The file still holds the last bad text. Its item 0 is well formed, yet a new map keeps nothing
  // of the failed read.
  core::mapfile fresh;
  fresh.File = map.File;
  EXPECT_THROW(fresh.read(), core::FileFailure);
  EXPECT_EQ(fresh.itemcount(), 0);
  EXPECT_EQ(fresh.gettype(0), "OOR");
}

TEST_F(MapFileTest, DamagedMapsFailNamingTheLine) {
  const std::string good = "header\n0,IMG1,-,a,b\n1,RAW,-,c,d\n";
  const struct {
    const char* what;
    std::string text;
    // The part of the failure text that must appear, with the line number in it.
    const char* line;
  } cases[] = {
      {"a very long line", good + "2,RAW,-,e," + std::string(1 << 20, 'x') + "\n", "line 4: longer than"},
      {"a very long header", std::string(1 << 20, 'h') + "\n0,IMG1,-,a,b\n", "line 1: longer than"},
      {"header only", "header only\n", "line 2: no item lines"},
      {"CR-only line ends", "header\r0,IMG1,-,a,b\r1,RAW,-,c,d\r", "line 1: lines end in CR alone"},
      {"CR-only line ends after the header", "header\n0,IMG1,-,a,b\r1,RAW,-,c,d\r",
       "line 2: lines end in CR"},
      {"a skipped number", good + "3,RAW,-,e,f\n", "line 4: item number \"3\" where 2 belongs"},
      {"numbers out of order", "header\n1,IMG1,-,a,b\n0,RAW,-,c,d\n", "line 2: item number \"1\" where 0"},
      {"no number", good + "x,RAW,-,e,f\n", "line 4: item number \"x\""},
      {"a signed number", good + "+2,RAW,-,e,f\n", "line 4: item number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts each case from two items, so the count checked at the end shows that the failed read
    // changed nothing.
    readmap(good);
    writemap(c.text);
    try {
      map.read();
      ADD_FAILURE() << "read without failure";
    } catch (const core::FileFailure& failure) {
      const std::string text = failure.what();
      EXPECT_NE(text.find(map.File), std::string::npos) << text;
      EXPECT_NE(text.find(c.line), std::string::npos) << text;
      EXPECT_LT(text.size(), 200u); // the long line is not repeated
    }
    EXPECT_EQ(map.itemcount(), 2);
  }
}

TEST_F(MapFileTest, MissingOrEmptyFileFails) {
  map.File = folder.file("absent.map");
  EXPECT_THROW(map.read(), core::FileFailure);
  EXPECT_EQ(map.itemcount(), 0);
  map.File = folder.file("empty.map");
  // Creates the file with no bytes in it, so this case differs from the absent file above.
  writemap(""); // not even the header line
  EXPECT_THROW(map.read(), core::FileFailure);
  EXPECT_EQ(map.itemcount(), 0);
}

TEST(ShippedMap, CoversThe563ItemsWithTheirTypes) {
  // The build copies the map beside the programs, the test programs included.
  core::mapfile map;
  map.File = core::apppath() + "/dm.map";
  map.read();
  EXPECT_EQ(map.itemcount(), 563);
  for (int i = 0; i <= 532; ++i) {
    // Item 21 lies in the middle of the pictures but is typed RAW, which the next loop checks.
    if (i != 21) {
      EXPECT_EQ(map.gettype(i), "IMG1") << i;
    }
  }
  // Program code that happens to parse as a picture is typed raw.
  for (int i : {21, 538, 548})
    EXPECT_EQ(map.gettype(i), "RAW") << i;
  for (int i = 533; i <= 555; ++i) {
    if (i != 538 && i != 548) {
      EXPECT_EQ(map.gettype(i), "SND1") << i;
    }
  }
  EXPECT_EQ(map.gettype(556), "TXT1");
  // The exact type of these last items is left open; they only must not be taken for pictures.
  for (int i = 557; i <= 562; ++i)
    EXPECT_NE(map.gettype(i), "IMG1") << i;
  // The bracket also rules out OOR, the answer for a number outside the map.
  for (int i = 0; i < 563; ++i)
    EXPECT_EQ(map.getname(i).substr(0, 1), "[") << i;
}

} // namespace
