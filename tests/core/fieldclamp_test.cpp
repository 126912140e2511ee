#include "core/fieldclamp.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A text box that counts how often the clamps rewrite it.
class FakeBox final : public core::TextField {
public:
  explicit FakeBox(std::string text) : text_(std::move(text)) {}
  std::string text() const override { return text_; }
  void settext(const std::string& text) override {
    text_ = text;
    ++rewrites;
    caretatend = false; // replacing the text puts the caret at the start
  }
  void movecarettoend() override { caretatend = true; }

  int rewrites = 0;
  bool caretatend = false;

private:
  std::string text_;
};

struct ClampCase {
  const char* typed;
  std::int32_t min, max;
  std::int32_t result;
  const char* shown; // the box's text afterwards
};

void expectclamp(const ClampCase& c, bool sixteenbit) {
  FakeBox box(c.typed);
  const std::int32_t result =
      sixteenbit ? core::clampint(box, c.min, c.max) : core::clamplong(box, c.min, c.max);
  EXPECT_EQ(result, c.result) << '"' << c.typed << '"';
  EXPECT_EQ(box.text(), c.shown) << '"' << c.typed << '"';
  const bool rewritten = std::string(c.typed) != c.shown;
  EXPECT_EQ(box.rewrites, rewritten ? 1 : 0) << '"' << c.typed << '"';
  if (rewritten) {
    EXPECT_TRUE(box.caretatend) << '"' << c.typed << '"';
  }
}

TEST(ClampInt, ReadsRoundsClampsAndShowsTheNumber) {
  const ClampCase cases[] = {
      {"12", 0, 255, 12, " 12"},
      {"300", 0, 255, 255, " 255"},
      {"", 0, 255, 0, " 0"},
      {"7x", 0, 255, 7, " 7"},
      {"2.5", 0, 255, 2, " 2"},
      {"3.5", 0, 255, 4, " 4"},
      {"-5", 0, 255, 0, " 0"},
      {"99999", 0, 255, 255, " 255"},
      {" 12", 0, 255, 12, " 12"}, // already shown: left alone
      {"   40abc", 0, 255, 40, " 40"},
      {"abc", 0, 255, 0, " 0"},
      {"+9", 0, 15, 9, " 9"},
      {".5", 0, 15, 0, " 0"},
      {"1e3", 0, 32767, 1, " 1"}, // no exponent form
      {"-", -127, 127, 0, "-"},   // lone minus kept while typing
      {"-5", -127, 127, -5, "-5"},
      {"-200", -127, 127, -127, "-127"},
      {"5", 10, 3, 10, " 10"}, // min wins over max
      {"99999999999999999999", -32768, 32767, 32767, " 32767"},
      {"40000", 0, 65535, 32767, " 32767"}, // the result always fits 16 bits
  };
  for (const ClampCase& c : cases)
    expectclamp(c, true);
}

TEST(ClampLong, ThirtyTwoBitsWithoutTheLoneMinusRule) {
  const ClampCase cases[] = {
      {"70000", 0, 65535, 65535, " 65535"},
      {"-", 0, 65535, 0, " 0"},
      {"-", -10, 10, 0, " 0"},
      {"40000", 0, 65535, 40000, " 40000"},
      {"199", 0, 199, 199, " 199"},
      {"32768", 0, 32767, 32767, " 32767"},
      {"-99999999999", -2147483647 - 1, 2147483647, -2147483647 - 1, "-2147483648"},
  };
  for (const ClampCase& c : cases)
    expectclamp(c, false);
}

TEST(ClampInt, SecondPassWritesNothing) {
  FakeBox box("300");
  core::clampint(box, 0, 255);
  core::clampint(box, 0, 255); // the change handler's pass after the rewrite
  EXPECT_EQ(box.rewrites, 1);
}

} // namespace
