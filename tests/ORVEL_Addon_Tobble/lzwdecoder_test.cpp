#include "ORVEL_Addon_Tobble/lzwdecoder.h"
#include "ORVEL_Addon_Tobble/rle90writer.h"
#include "tests/fixtures/lzwencoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

using fixtures::Bytes;
using fixtures::CodeStream;
using fixtures::packcodes;

constexpr unsigned A = 0x41, B = 0x42, C = 0x43, D = 0x44, E = 0x45;
constexpr unsigned marker = 0x90;
constexpr unsigned clear = 256;

Bytes repeat(std::size_t count, std::uint8_t byte) {
  return Bytes(count, byte);
}

Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const auto& part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

struct ExpansionCase {
  std::string name;
  Bytes stream;
  std::optional<Bytes> expected; // nothing: the expansion fails
};

void PrintTo(const ExpansionCase& c, std::ostream* os) {
  *os << c.name;
}

class Expansion : public testing::TestWithParam<ExpansionCase> {};

TEST_P(Expansion, GivesTheExpectedBytesOrFails) {
  const auto& c = GetParam();
  const auto result = tobble::lzwexpand(c.stream);
  ASSERT_EQ(result.has_value(), c.expected.has_value());
  if (result) {
    EXPECT_EQ(*result, *c.expected);
  }
}

// Every code 9 bits wide unless the case says otherwise.
INSTANTIATE_TEST_SUITE_P(
    Streams, Expansion,
    testing::Values(
        ExpansionCase{"EmptyInputFails", {}, std::nullopt},
        ExpansionCase{"OneByteIsNoWholeCode", {0x41}, std::nullopt},
        // first code 0x041, then the input ends inside the second code
        ExpansionCase{"EndInsideSecondCodeIsNormal", {0x41, 0x00}, Bytes{0x41}},
        ExpansionCase{"FirstCodeGivesItsLowByte", packcodes({0x141}), Bytes{0x41}},
        ExpansionCase{"DictionaryEntries", packcodes({A, B, 257, C}), Bytes{A, B, A, B, C}},
        // 259 equals next free: previous string "AB" plus its first byte
        ExpansionCase{"CodeEqualToNextFree", packcodes({A, B, 257, 259}), Bytes{A, B, A, B, A, B, A}},
        ExpansionCase{"CodeAboveNextFreeIsThePreviousCode", packcodes({A, B, 300}), Bytes{A, B, B, B}},
        // 300 names no entry yet: its elements (-1) come out as 0xFF
        ExpansionCase{"UndefinedElementsReadAs0xFF", packcodes({A, 300, 258}),
                      Bytes{A, A, A, 0xFF, 0xFF, 0xFF}},
        // the extra byte of 258 is the marker from the dictionary, not the last byte written:
        // 0x90 0x90 is a run of 144, then a trailing marker
        ExpansionCase{"ExtraByteComesFromTheDictionary", packcodes({A, marker, 258}), repeat(144, A)},
        ExpansionCase{"ClearRestartsEntryNumbers", packcodes({A, B, clear, C, 257}), Bytes{A, B, C, C, C}},
        // right after a clear next free is 256, so 256 is the previous code, not a clear
        ExpansionCase{"CodeAfterClearIsNotASecondClear", packcodes({A, B, clear, clear}), Bytes{A, B, B, B}},
        // the clear read as 257 defines 256 = {257, 257}; 257 then becomes {256, C}: a loop
        ExpansionCase{"EntriesOfAClearAfterAClearCanLoop", packcodes({A, B, 257, clear, clear, C, 257}),
                      std::nullopt},
        // 257 = {0x41, 0x41}; 258 = {259, 259}; 259 = {258, 0x42}: 258 and 259 name each other
        ExpansionCase{"LoopingEntriesFail", packcodes({A, 259, 258, B, 258}), std::nullopt}),
    [](const auto& info) { return info.param.name; });

struct RunCase {
  std::string name;
  std::vector<unsigned> characters;
  Bytes expected;
};

void PrintTo(const RunCase& c, std::ostream* os) {
  *os << c.name;
}

class RunLength : public testing::TestWithParam<RunCase> {};

TEST_P(RunLength, ExpandsTheCharactersOfTheFirstStage) {
  const auto result = tobble::lzwexpand(packcodes(GetParam().characters));
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, RunLength,
    testing::Values(RunCase{"RunRepeatsLastPlainByte", {A, marker, 0x04}, repeat(4, A)},
                    RunCase{"MarkerZeroIsLiteral", {A, marker, 0x00}, Bytes{A, 0x90}},
                    RunCase{"LiteralIsNotRemembered", {A, marker, 0x00, marker, 0x03}, Bytes{A, 0x90, A, A}},
                    RunCase{"CountOneWritesNothing", {A, marker, 0x01, B}, Bytes{A, B}},
                    RunCase{"LongestRun", {A, marker, 0xFF}, repeat(255, A)},
                    RunCase{"TrailingMarkerIsDropped", {A, marker}, Bytes{A}},
                    RunCase{"MarkerAsFirstCharacter", {marker, 0x00, B}, Bytes{0x90, B}}),
    [](const auto& info) { return info.param.name; });

TEST(Rle90Writer, NeverWritesPastItsBuffer) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> characters;
    bool fits; // all characters fit into 4 bytes
  };
  const Case cases[] = {
      {"plain bytes fill exactly", {1, 2, 3, 4}, true},
      {"fifth plain byte", {1, 2, 3, 4, 5}, false},
      {"run fills exactly", {1, 0x90, 4}, true},
      {"run one too long", {1, 0x90, 5}, false},
      {"literal fills exactly", {1, 2, 3, 0x90, 0}, true},
      {"literal one too many", {1, 2, 3, 4, 0x90, 0}, false},
      {"marker on a full buffer writes nothing yet", {1, 2, 3, 4, 0x90}, true},
  };
  for (const auto& c : cases) {
    std::array<std::uint8_t, 4> buffer{};
    tobble::Rle90Writer writer(buffer);
    bool fits = true;
    for (auto character : c.characters)
      fits = fits && writer.put(character);
    EXPECT_EQ(fits, c.fits) << c.name;
    EXPECT_LE(writer.size(), buffer.size()) << c.name;
  }
}

// Code widths: 256 codes of 9 bits bring next free to 512, so the next code is 10 bits wide.
TEST(LzwWidth, GrowsToTenBitsAtNextFree512) {
  std::vector<unsigned> codes(256, A);
  std::vector<int> widths(256, 9);
  codes.insert(codes.end(), {B, C});
  widths.insert(widths.end(), {10, 10});
  const auto result = tobble::lzwexpand(packcodes(codes, widths));
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, concat({repeat(256, A), Bytes{B, C}}));
}

TEST(LzwWidth, StaysAfterAClear) {
  std::vector<unsigned> codes(256, A);
  std::vector<int> widths(256, 9);
  codes.insert(codes.end(), {clear, D, E});
  widths.insert(widths.end(), {10, 10, 10});
  const auto result = tobble::lzwexpand(packcodes(codes, widths));
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, concat({repeat(256, A), Bytes{D, E}}));
}

TEST(LzwWidth, FullDictionaryKeepsTwelveBitsAndItsEntries) {
  CodeStream stream;
  stream.add(A);
  for (int i = 0; i < 3839; ++i) // defines 257 = {A, B} and 258 .. 4095 = {B, B}
    stream.add(B);
  ASSERT_EQ(stream.nextfree(), 4096u);
  stream.add(C); // defines nothing
  stream.add(4095);
  stream.add(257);
  EXPECT_EQ(stream.width(), 12);
  const auto result = tobble::lzwexpand(stream.bytes());
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, concat({Bytes{A}, repeat(3839, B), Bytes{C, B, B, A, B}}));
}

// Adds run characters that repeat the remembered byte `copies` more times.
void addruns(CodeStream& stream, std::size_t copies) {
  while (copies > 0) {
    const std::size_t chunk = std::min<std::size_t>(copies, 254);
    stream.add(marker);
    stream.add(static_cast<unsigned>(chunk + 1));
    copies -= chunk;
  }
}

TEST(LzwOutputBound, ExactlyFullSucceedsAndIgnoresTheRest) {
  CodeStream stream;
  stream.add(A);
  addruns(stream, 65535);
  stream.add(B); // beyond the bound: never read
  stream.add(C);
  const auto result = tobble::lzwexpand(stream.bytes());
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, repeat(65536, A));
}

TEST(LzwOutputBound, The65537thByteFailsWhateverWritesIt) {
  struct Case {
    const char* name;
    CodeStream stream;
  };
  std::vector<Case> cases;
  {
    CodeStream s; // a run one byte too long
    s.add(A);
    addruns(s, 65534);
    s.add(marker);
    s.add(3);
    cases.push_back({"run", s});
  }
  {
    CodeStream s; // entry 257 = "AB" written when one byte is left
    s.add(A);
    s.add(B);
    addruns(s, 65533);
    s.add(257);
    cases.push_back({"plain byte", s});
  }
  {
    CodeStream s; // entry 260 = "C 0x90 0x00": its literal is the 65537th byte
    s.add(C);
    s.add(marker); // 257 = {C, 0x90}
    s.add(0x00);   // 258 = {0x90, 0x00}; writes the literal
    s.add(257);    // 259 = {0x00, 257}
    s.add(0x00);   // 260 = {257, 0x00}; writes C and another literal: 4 bytes so far
    addruns(s, 65531);
    s.add(260);
    cases.push_back({"literal 0x90", s});
  }
  {
    CodeStream s; // code equal to next free: its extra byte is the 65537th
    s.add(A);
    addruns(s, 65533);
    s.add(C);
    s.add(s.nextfree());
    cases.push_back({"extra byte", s});
  }
  for (const auto& c : cases)
    EXPECT_FALSE(tobble::lzwexpand(c.stream.bytes()).has_value()) << c.name;
}

TEST(LzwDecoder, KeepsNothingBetweenCalls) {
  tobble::LzwDecoder decoder;
  ASSERT_TRUE(decoder.expand(packcodes({A, B, 257})));
  ASSERT_FALSE(decoder.expand({}));
  EXPECT_TRUE(decoder.output().empty());
  // 257 named "AB" before; on a fresh dictionary it is the previous code again
  ASSERT_TRUE(decoder.expand(packcodes({C, 257})));
  EXPECT_EQ(Bytes(decoder.output().begin(), decoder.output().end()), (Bytes{C, C, C}));
}

} // namespace
