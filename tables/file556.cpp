#include "tables/file556.h"

#include "core/failures.h"
#include "tables/recordtable.h"

#include <algorithm>

namespace tables {

namespace {

constexpr std::uint8_t endmark = 0x80;

std::int32_t bytesof(const std::string& name) {
  return std::max<std::int32_t>(1, static_cast<std::int32_t>(name.size()));
}

} // namespace

file556::file556(core::ItemStore& store) : store_(store) {}

const std::string& file556::objstring(std::int16_t n) const {
  checkrow(n, 1, names);
  return names_[static_cast<std::size_t>(n - 1)];
}

bool file556::canhold(std::int16_t n, const std::string& s) const {
  const std::string& old = objstring(n);
  if (s.size() == 1 && s[0] == '\0')
    return false;
  if (std::any_of(s.begin(), s.end(), [](char c) { return static_cast<std::uint8_t>(c) >= 128; }))
    return false;
  const std::int32_t grown = encodedsize() - bytesof(old) + bytesof(s);
  return grown <= largestitem || bytesof(s) <= bytesof(old);
}

bool file556::setobjstring(std::int16_t n, const std::string& s) {
  if (!canhold(n, s))
    return false;
  names_[static_cast<std::size_t>(n - 1)] = s;
  return true;
}

std::string file556::objtype(std::int16_t n) {
  if (n >= 157 && n <= 164)
    return "Food";
  if (n >= 70 && n <= 127)
    return "Armor";
  if (n >= 24 && n <= 69)
    return "Weapon";
  return "Misc";
}

void file556::read() {
  std::string name;
  std::int16_t counter = 1;
  for (std::int32_t i = 0; i < itemlen; ++i) {
    if (static_cast<std::size_t>(i) >= itemdata.size())
      throw core::EndOfDataFailure();
    const std::uint8_t b = itemdata[static_cast<std::size_t>(i)];
    // A lone end mark is how update writes an empty name.
    if (!(b == endmark && name.empty()))
      name.push_back(static_cast<char>(b & 0x7F));
    if (b >= endmark) {
      if (counter > names)
        throw core::IndexFailure("item 556 holds more than 200 names");
      names_[static_cast<std::size_t>(counter - 1)] = name;
      ++counter;
      name.clear();
    }
  }
  objs = static_cast<std::int16_t>(counter - 1);
  for (std::int16_t n = counter; n <= names; ++n)
    names_[static_cast<std::size_t>(n - 1)].clear();
}

void file556::write_byte(std::uint8_t b) {
  itemdata.push_back(b);
}

void file556::update() {
  itemdata.clear();
  for (const std::string& name : names_) {
    if (name.empty()) {
      write_byte(endmark);
      continue;
    }
    for (std::size_t i = 0; i + 1 < name.size(); ++i)
      write_byte(static_cast<std::uint8_t>(name[i]) & 0x7F);
    write_byte((static_cast<std::uint8_t>(name.back()) & 0x7F) | endmark);
  }
  store_.setgitemsize(item, static_cast<std::int32_t>(itemdata.size()));
  store_.setgitemdata(item, itemdata);
}

std::int32_t file556::encodedsize() const {
  std::int32_t total = 0;
  for (const std::string& name : names_)
    total += bytesof(name);
  return total;
}

void file556::check(const core::ItemBytes& bytes) const {
  file556 trial(store_);
  trial.load(bytes);
}

void file556::load(const core::ItemBytes& bytes) {
  if (bytes.size() > static_cast<std::size_t>(largestitem))
    throw core::RangeFailure("item 556 is longer than 32767 bytes");
  itemdata = bytes;
  itemlen = static_cast<std::int16_t>(bytes.size());
  read();
}

} // namespace tables
