#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mainwindow {

// The Check menu's entries.
enum class CheckKind { graphicsizes, itemsizes, all };

// What the checks look at of one item of the open file; the index of an
// entry in a list of them is the item number.
struct CheckedItem {
  std::string type;        // type word of the item map ("IMG1", "OOR", ...)
  std::int32_t width = 0;  // picture width in pixels, 0 without a picture
  std::int32_t height = 0; // picture height in pixels, 0 without a picture
  std::int32_t size = 0;   // recorded (expanded) size in bytes
};

// The items of the open file as the store and the item map describe them.
std::vector<CheckedItem> loadeditems();

// Lines of the picture check: widths that are no multiple of 16, widths
// above 320 and heights above 240 of every "IMG1" item.
std::vector<std::string> picturecheck(const std::vector<CheckedItem>& items);

// Lines of the size check of the fixed-size table items 558 to 562; an item
// the file does not have is reported as missing.
std::vector<std::string> sizecheck(const std::vector<CheckedItem>& items);

// The whole report of one entry; "No problems found." when nothing is found.
std::vector<std::string> checkreport(CheckKind kind, const std::vector<CheckedItem>& items);

} // namespace mainwindow
