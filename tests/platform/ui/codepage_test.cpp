/*
 * Checks the conversion between Windows-1252 bytes and QString, with a table that runs each pair
 * in both directions and a test for characters that have no byte.
 */
#include "platform/ui/codepage.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage, TurnsWindows1252BytesIntoTextAndBack) {
  // Literals are split where a hex escape would otherwise swallow the next letter. The zero byte
  // needs a counted string, as a plain literal would end there.
  const struct {
    std::string bytes;
    QString text;
  } cases[] = {
      {"SWORD", "SWORD"},
      {"\x80", QString(QChar(0x20AC))}, // euro sign
      {"\xE9p\xE9\x65", QString::fromUtf8("\xC3\xA9p\xC3\xA9"
                                          "e")}, // Latin-1 half
      {"\x9F", QString(QChar(0x0178))},          // Y with diaeresis
      {"\x81", QString(QChar(0x81))},            // unassigned: kept as is
      {std::string(1, '\0'), QString(QChar(0))},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ui::fromcp1252(c.bytes), c.text);
    EXPECT_EQ(ui::tocp1252(c.text), c.bytes);
  }
}

TEST(CodePage, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(ui::tocp1252(QString::fromUtf8("a\xE2\x88\x9E"
                                           "b")),
            "a?b"); // infinity sign
  EXPECT_FALSE(ui::fitscp1252(QString::fromUtf8("a\xE2\x88\x9E")));
  EXPECT_TRUE(ui::fitscp1252(QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC?"))); // e acute, euro sign, '?'
}

} // namespace
