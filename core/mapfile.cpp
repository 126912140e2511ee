#include "core/mapfile.h"

#include "core/failures.h"

#include <fstream>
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
} // namespace

void mapfile::read() {
  std::ifstream in(File, std::ios::binary);
  if (!in)
    throw FileFailure("cannot open the item map " + File);
  std::string line;
  // A map without even its header line is cut short, not an empty map.
  if (!std::getline(in, line))
    throw FileFailure("item map " + File + ", line 1: no header line");
  std::int32_t handled = 0;
  // Text editors end a file with blank lines; only an item line after one
  // makes it a short line.
  std::int32_t firstblankline = 0;
  while (handled < maxitems && std::getline(in, line)) {
    // A map saved with CR LF line ends reads the same as one with LF.
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (isblank(line)) {
      if (firstblankline == 0)
        firstblankline = handled + 2;
      continue;
    }
    if (firstblankline > 0)
      throw FileFailure("item map " + File + ", line " + std::to_string(firstblankline) +
                        ": fewer than five fields");
    const std::vector<std::string> fields = splitfields(line);
    if (fields.size() < 5)
      throw FileFailure("item map " + File + ", line " + std::to_string(handled + 2) +
                        ": fewer than five fields");
    itemtypes[static_cast<std::size_t>(handled)] = fields[1];
    itemnames[static_cast<std::size_t>(handled)] = "[" + fields[3] + "] " + fields[4];
    ++handled;
  }
  if (in.bad())
    throw FileFailure("cannot read the item map " + File);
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
