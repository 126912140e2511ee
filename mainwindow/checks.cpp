/*
 * Builds the text lines of a check report from a snapshot of the open file. loadeditems copies the
 * needed facts out of the graphics store and the item map; picturecheck and sizecheck then work on
 * that list alone, and checkreport runs the check or checks asked for and joins their lines. A
 * position in the list is the item number throughout, so the list must stay complete and in order.
 */
#include "mainwindow/checks.h"

#include "core/graphics.h"
#include "core/mapfile.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace mainwindow {

namespace {

constexpr std::int32_t widthstep = 16;
constexpr std::int32_t screenwidth = 320;
constexpr std::int32_t screenheight = 240;

struct ExpectedSize {
  std::int32_t item;
  std::int32_t bytes;
};

// The table items whose layout fixes their size, in the order they are checked.
constexpr std::array<ExpectedSize, 5> expectedsizes = {{
    {558, 4720},
    {559, 3086},
    {560, 1256},
    {561, 2052},
    {562, 1826},
}};

std::string decimal(std::int32_t value) {
  return std::to_string(value);
}

// Upper-case hexadecimal without leading zeros (558 -> "22E").
std::string hexadecimal(std::int32_t value) {
  char text[16];
  // Eight digits are the most a 32-bit value needs, so 16 characters leave room.
  std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(value));
  return text;
}

// "Item #558 (0x22E" — every line names its item this way.
std::string itemname(std::int32_t item) {
  return "Item #" + decimal(item) + " (0x" + hexadecimal(item);
}

} // namespace

std::vector<CheckedItem> loadeditems() {
  const core::graphics& store = core::thegraphics();
  const core::mapfile& map = core::themapfile();
  std::vector<CheckedItem> items;
  // A negative count becomes 0 here; cast directly it would ask for an enormous reservation.
  items.reserve(static_cast<std::size_t>(std::max(store.numitems, 0)));
  for (std::int32_t i = 0; i < store.numitems; ++i)
    items.push_back(
        {map.gettype(i), store.getgbitmapwidth(i), store.getgbitmapheight(i), store.getgitemsize(i)});
  return items;
}

std::vector<std::string> picturecheck(const std::vector<CheckedItem>& items) {
  std::vector<std::string> lines;
  for (std::size_t index = 0; index < items.size(); ++index) {
    const CheckedItem& item = items[index];
    if (item.type != core::mapfile::picturetype)
      continue;
    const auto number = static_cast<std::int32_t>(index);
    // Width 0, an item without a picture, divides evenly and gives no line. 328 leaves 8 and is
    // reported here only, although it is also above 320; 336 divides and gets the warning below
    // instead.
    if (item.width % widthstep != 0) {
      // A width the game cannot draw is the one finding for that picture.
      lines.push_back("Error: " + itemname(number) + ")'s width (" + decimal(item.width) +
                      ")is not divisible by 16.");
      continue;
    }
    if (item.width > screenwidth)
      lines.push_back("Warning: " + itemname(number) + ") width (" + decimal(item.width) + ") is > 320.");
    if (item.height > screenheight)
      lines.push_back("Warning: " + itemname(number) + ") height (" + decimal(item.height) + ") is > 240.");
  }
  return lines;
}

std::vector<std::string> sizecheck(const std::vector<CheckedItem>& items) {
  std::vector<std::string> lines;
  for (const ExpectedSize& expected : expectedsizes) {
    // With 560 items the last number is 559, so 558 and 559 are compared and 560 to 562 are
    // reported missing.
    if (static_cast<std::size_t>(expected.item) >= items.size()) {
      lines.push_back("Error: " + itemname(expected.item) + ") is missing.");
      continue;
    }
    const std::int32_t size = items[static_cast<std::size_t>(expected.item)].size;
    if (size != expected.bytes)
      lines.push_back("Error: " + itemname(expected.item) + ")'s size (" + decimal(size) + ")is not " +
                      decimal(expected.bytes) + ".");
  }
  return lines;
}

std::vector<std::string> checkreport(CheckKind kind, const std::vector<CheckedItem>& items) {
  // Every check with the entry that runs it alone; "All" runs them in this order.
  using Check = std::vector<std::string> (*)(const std::vector<CheckedItem>&);
  // A new check needs a row here and a CheckKind of its own; "all" then includes it without
  // further change.
  const struct {
    CheckKind kind;
    Check check;
  } checks[] = {
      {CheckKind::graphicsizes, picturecheck},
      {CheckKind::itemsizes, sizecheck},
  };
  std::vector<std::string> lines;
  for (const auto& [own, check] : checks) {
    if (kind != own && kind != CheckKind::all)
      continue;
    const std::vector<std::string> found = check(items);
    lines.insert(lines.end(), found.begin(), found.end());
  }
  // A report is never empty, so a run without findings still shows that it took place.
  if (lines.empty())
    lines.emplace_back("No problems found.");
  return lines;
}

} // namespace mainwindow
