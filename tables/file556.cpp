#include "tables/file556.h"

#include "core/failures.h"
#include "tables/recordtable.h"

#include <algorithm>

namespace tables {

namespace {

constexpr std::uint8_t endmark = 0x80;

} // namespace

file556::file556(core::ItemStore& store) : store_(store) {}

const std::string& file556::objstring(std::int16_t n) const {
  checkrow(n, 1, names);
  return names_[static_cast<std::size_t>(n - 1)];
}

bool file556::canhold(std::int16_t n, const std::string& s) const {
  objstring(n); // the range check
  if (s.size() == 1 && s[0] == '\0')
    return false;
  if (std::any_of(s.begin(), s.end(), [](char c) { return static_cast<std::uint8_t>(c) >= 128; }))
    return false;
  std::array<std::string, names> trial = names_;
  trial[static_cast<std::size_t>(n - 1)] = s;
  const std::size_t grown = encoding(trial, true).size();
  return grown <= static_cast<std::size_t>(largestitem) || grown <= encoding(names_, true).size();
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
  // The unfinished name is no name, but its bytes stay for the encode.
  const auto end = itemdata.begin() + std::max<std::int32_t>(itemlen, 0);
  unfinished_.assign(end - static_cast<std::ptrdiff_t>(name.size()), end);
}

void file556::write_byte(std::uint8_t b) {
  itemdata.push_back(b);
}

void file556::update() {
  itemdata = encoding(names_, true);
  // Empty names that would grow a read item past what a read takes are not added.
  if (itemdata.size() > static_cast<std::size_t>(largestitem))
    itemdata = encoding(names_, false);
  store_.setgitemsize(item, static_cast<std::int32_t>(itemdata.size()));
  store_.setgitemdata(item, itemdata);
}

std::size_t file556::heldnames(const std::array<std::string, names>& slots) const {
  // The names the item held, and any that an edit filled in behind them.
  std::size_t held = static_cast<std::size_t>(std::clamp<std::int16_t>(objs, 0, names));
  for (std::size_t n = held; n < slots.size(); ++n)
    if (!slots[n].empty())
      held = n + 1;
  return held;
}

core::ItemBytes file556::encoding(const std::array<std::string, names>& slots, bool gainempty) const {
  // An item that ends right after a name gains empty names up to 200; the
  // bytes of an unfinished name stay at the end, behind the names it held.
  const std::size_t count = gainempty && unfinished_.empty() ? slots.size() : heldnames(slots);
  core::ItemBytes bytes;
  for (std::size_t n = 0; n < count; ++n) {
    const std::string& name = slots[n];
    if (name.empty()) {
      bytes.push_back(endmark);
      continue;
    }
    for (std::size_t i = 0; i + 1 < name.size(); ++i)
      bytes.push_back(static_cast<std::uint8_t>(name[i]) & 0x7F);
    bytes.push_back((static_cast<std::uint8_t>(name.back()) & 0x7F) | endmark);
  }
  bytes.insert(bytes.end(), unfinished_.begin(), unfinished_.end());
  return bytes;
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
