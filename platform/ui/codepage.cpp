/*
 * Converts text between Windows-1252 bytes and QString through one decoding function. Encoding
 * searches that same function for the byte that yields a character, so the two directions share
 * one table. The fit check sends a text through both and compares.
 */
#include "platform/ui/codepage.h"

#include <array>

namespace ui {

namespace {

// 0x80..0x9F; 0 marks the five bytes that the code page leaves unassigned,
// which are kept as the control characters of the same value.
constexpr std::array<char16_t, 32> high = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                           0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// 0x80 gives the table's first entry, 0x20AC; 0x81 meets a 0 and stays 0x81; 0x41 lies outside the
// range and stays itself.
char16_t decode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F && high[byte - 0x80] != 0)
    return high[byte - 0x80];
  return byte;
}

} // namespace

QString fromcp1252(const std::string& bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (char byte : bytes)
    text.append(QChar(decode(static_cast<unsigned char>(byte))));
  return text;
}

std::string tocp1252(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) {
    const char16_t unit = c.unicode();
    char byte = '?';
    // A character outside the basic plane is two QChars, neither of which matches, so it becomes
    // two '?'.
    for (int candidate = 0; candidate < 256; ++candidate)
      if (decode(static_cast<unsigned char>(candidate)) == unit) {
        byte = static_cast<char>(candidate);
        break;
      }
    bytes.push_back(byte);
  }
  return bytes;
}

// A real '?' survives the round trip, while a replaced character comes back different.
bool fitscp1252(const QString& text) {
  return fromcp1252(tocp1252(text)) == text;
}

} // namespace ui
