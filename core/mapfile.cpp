#include "core/mapfile.h"

#include "core/failures.h"

#include <fstream>
#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace core {

namespace {
// Cuts line at its commas into at most six fields; the sixth keeps the rest.
std::vector<std::string> splitfields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (fields.size() < 5) {
    const std::size_t comma = line.find(',', start);
    if (comma == std::string::npos)
      break;
    fields.push_back(line.substr(start, comma - start));
    start = comma + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

bool isblank(const std::string& line) {
  return line.find_first_not_of(" \t") == std::string::npos;
}

// No map line needs more; a longer one is damage, never read whole.
constexpr std::size_t maxlinebytes = 4096;

// The next line without its line end (LF, or CR LF); false at the end of the
// file. A line longer than maxlinebytes throws before more of it is read.
bool readline(std::istream& in, std::string& line, const std::function<void(const std::string&)>& fail) {
  line.clear();
  std::streambuf& buffer = *in.rdbuf();
  for (int c = buffer.sbumpc(); c != std::char_traits<char>::eof(); c = buffer.sbumpc()) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r')
        line.pop_back();
      return true;
    }
    if (line.size() == maxlinebytes)
      fail("longer than " + std::to_string(maxlinebytes) + " bytes");
    line.push_back(static_cast<char>(c));
  }
  if (!line.empty() && line.back() == '\r')
    line.pop_back();
  return !line.empty();
}

bool isnumber(const std::string& text, std::int32_t expected) {
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  return std::stoi(text) == expected;
}
} // namespace

void mapfile::read() {
  std::ifstream in(File, std::ios::binary);
  if (!in)
    throw FileFailure("cannot open the item map " + File);
  std::int32_t lineno = 1;
  const auto fail = [&](const std::string& what) {
    throw FileFailure("item map " + File + ", line " + std::to_string(lineno) + ": " + what);
  };
  std::string line;
  // A map without even its header line is cut short, not an empty map.
  if (!readline(in, line, fail))
    fail("no header line");
  // A CR inside a line: the file's lines end in CR alone and would read as one.
  const auto crlines = [&] {
    if (line.find('\r') != std::string::npos)
      fail("lines end in CR alone");
  };
  crlines();
  std::int32_t handled = 0;
  // Text editors end a file with blank lines; only an item line after one
  // makes it a short line.
  std::int32_t firstblankline = 0;
  while (handled < maxitems) {
    ++lineno;
    if (!readline(in, line, fail))
      break;
    crlines();
    if (isblank(line)) {
      if (firstblankline == 0)
        firstblankline = lineno;
      continue;
    }
    if (firstblankline > 0) {
      lineno = firstblankline;
      fail("fewer than five fields");
    }
    const std::vector<std::string> fields = splitfields(line);
    if (fields.size() < 5)
      fail("fewer than five fields");
    // Item lines count up from 0: a missing line would shift every later type.
    if (!isnumber(fields[0], handled))
      fail("item number \"" + fields[0] + "\" where " + std::to_string(handled) + " belongs");
    itemtypes[static_cast<std::size_t>(handled)] = fields[1];
    itemnames[static_cast<std::size_t>(handled)] = "[" + fields[3] + "] " + fields[4];
    ++handled;
  }
  if (in.bad())
    throw FileFailure("cannot read the item map " + File);
  if (handled == 0)
    fail("no item lines");
  count = handled;
}

std::string mapfile::gettype(std::int32_t i) const {
  return i >= 0 && i < count ? itemtypes[static_cast<std::size_t>(i)] : "OOR";
}

std::string mapfile::getname(std::int32_t i) const {
  return i >= 0 && i < count ? itemnames[static_cast<std::size_t>(i)] : "OOR";
}

mapfile& themapfile() {
  static mapfile map;
  return map;
}

} // namespace core
