// The decoder against a plain recursive reading of the format, on random code
// streams full of the unusual cases: codes at and above next free, clears,
// undefined entries, markers and runs.
#include "ORVEL_Addon_Tobble/lzwdecoder.h"
#include "tests/fixtures/lzwencoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

namespace {

using fixtures::Bytes;

class ReferenceDecoder {
public:
  std::optional<Bytes> expand(const std::vector<unsigned>& codes) {
    if (codes.empty())
      return std::nullopt;
    put(codes[0] & 0xFF);
    int previous = static_cast<int>(codes[0]);
    int nextfree = 257;
    for (std::size_t i = 1; i < codes.size() && ok_ && out_.size() < 65536; ++i) {
      const int code = static_cast<int>(codes[i]);
      const int c = code < nextfree ? code : previous;
      if (c == 256) {
        nextfree = 256;
        continue;
      }
      if (c < 256)
        put(c);
      else
        entry(c, true, 1);
      if (code >= nextfree)
        previous < 256 ? put(previous) : entry(previous, false, 1);
      if (nextfree < 4096) {
        prefix_[nextfree] = previous;
        suffix_[nextfree] = c;
        ++nextfree;
      }
      previous = code;
    }
    return ok_ ? std::optional<Bytes>(out_) : std::nullopt;
  }

private:
  void entry(int code, bool full, int depth) {
    if (depth > 8192) {
      ok_ = false;
      return;
    }
    const int p = prefix_[code];
    p < 256 ? put(p) : entry(p, full, depth + 1);
    if (!full || !ok_)
      return;
    const int s = suffix_[code];
    s < 256 ? put(s) : entry(s, false, depth + 1);
  }

  void put(int element) {
    if (!ok_)
      return;
    const auto b = static_cast<std::uint8_t>(element < 0 ? 0xFF : element);
    if (pending_) {
      pending_ = false;
      if (b == 0)
        write(0x90);
      for (int n = 1; n < b; ++n)
        write(last_);
    } else if (b == 0x90) {
      pending_ = true;
    } else {
      last_ = b;
      write(b);
    }
  }

  void write(std::uint8_t b) {
    if (out_.size() >= 65536)
      ok_ = false;
    else
      out_.push_back(b);
  }

  std::vector<int> prefix_ = std::vector<int>(4096, -1);
  std::vector<int> suffix_ = std::vector<int>(4096, -1);
  Bytes out_;
  bool pending_ = false;
  std::uint8_t last_ = 0;
  bool ok_ = true;
};

// A random stream whose codes lean to the recent entries, to next free and
// (with forward) just above it.
std::vector<unsigned> randomcodes(std::mt19937& engine, std::size_t count, bool forward = true) {
  fixtures::CodeStream stream;
  std::vector<unsigned> codes;
  std::uniform_int_distribution<int> kind(0, 999);
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned nextfree = stream.nextfree();
    const unsigned largest = (1u << stream.width()) - 1;
    unsigned code = 0;
    const int k = kind(engine);
    if (k < 300)
      code = std::uniform_int_distribution<unsigned>(0, 255)(engine);
    else if (k < 350)
      code = 0x90;
    else if (k < 800 && nextfree > 257)
      code = std::uniform_int_distribution<unsigned>(257, nextfree - 1)(engine);
    else if (k < 993)
      code = nextfree;
    else if (k < 998)
      code = std::uniform_int_distribution<unsigned>(0, forward ? largest : nextfree)(engine);
    else
      code = fixtures::CodeStream::clearcode;
    // A first code above 255 makes almost every later entry loop.
    code = i == 0 ? code & 0xFF : std::min(code, largest);
    stream.add(code);
    codes.push_back(code);
  }
  return codes;
}

void expandsastheformatreads(bool forward) {
  std::mt19937 engine(1234);
  int failures = 0;
  for (int round = 0; round < 300; ++round) {
    const auto codes = randomcodes(engine, 1 + round * 13, forward);
    fixtures::CodeStream stream;
    for (auto code : codes)
      stream.add(code);
    const auto expected = ReferenceDecoder().expand(codes);
    const auto actual = tobble::lzwexpand(stream.bytes());
    ASSERT_EQ(actual.has_value(), expected.has_value()) << "round " << round;
    if (actual) {
      ASSERT_EQ(*actual, *expected) << "round " << round;
    } else {
      ++failures;
    }
  }
  // Both outcomes must have been compared.
  EXPECT_GT(failures, 0);
  EXPECT_LT(failures, 300);
}

TEST(LzwReference, RandomStreamsExpandAsTheFormatReads) {
  expandsastheformatreads(true);
}

// Without codes beyond next free every entry names strings made before it,
// until a clear read right after a clear.
TEST(LzwReference, StreamsWithoutForwardCodesExpandAsTheFormatReads) {
  expandsastheformatreads(false);
}

// Characters that write nothing (a marker with a count of 1) may outnumber
// the output many times; the strings after them still expand.
TEST(LzwReference, CharactersFarBeyondTheOutputStillExpand) {
  Bytes characters = {'A', 'B'};
  for (int i = 0; i < 90000; ++i)
    characters.insert(characters.end(), {0x90, 0x01});
  characters.insert(characters.end(), {'C', 'D', 0x90, 0x05, 'A', 'B', 'C', 'D'});
  const auto expanded = tobble::lzwexpand(fixtures::lzwencode(characters));
  ASSERT_TRUE(expanded.has_value());
  EXPECT_EQ(*expanded, (Bytes{'A', 'B', 'C', 'D', 'D', 'D', 'D', 'D', 'A', 'B', 'C', 'D'}));
}

} // namespace
