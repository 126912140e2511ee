#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tables {

// What item 558 does not store about a graphic rectangle: the same for every
// data file, written into the records after every decode.
struct graphicrectrow {
  std::string name;
  std::int16_t displayedGraphic = 0; // item number of the picture + 1; 0 for none
  bool mirrored = false;
  std::string description; // empty on all but two rows
};

inline constexpr int graphicrectcount = 171;

// Row n of the catalogue stands at index n - 1.
const std::array<graphicrectrow, graphicrectcount>& graphicrectcatalogue();

} // namespace tables
