/*
 * Builds the fixed table of names, pictures and mirroring for the 171 graphic rectangles. The
 * first 90 rows are combined from nine door views and ten door states, the remaining 81 are copied
 * from a literal list, and two of those also get a description. The position in the tables is the
 * rectangle number, so their order matters as much as their content. The result is built at the
 * first request and shared by later callers as a constant reference.
 */
#include "tables/rectcatalogue.h"

namespace tables {

namespace {

// Rectangles 1..90 are the door panels: 10 door states for each of 9 views.
struct doorview {
  // Leading part of the row name; the state text follows it after a space.
  const char* code;
  // One picture serves all ten states of a view, and the three views at the same distance share it
  // too. As the picture's item number plus 1, 117 means item 116.
  std::int16_t displayedGraphic;
};

// The order fixes the numbering: each view takes ten consecutive rectangles, D1R 1..10, D1 11..20,
// and so on to D3L at 81..90.
constexpr doorview doorviews[9] = {
    {"D1R", 117}, {"D1", 117},  {"D1L", 117}, {"D2R", 116}, {"D2", 116},
    {"D2L", 116}, {"D3R", 115}, {"D3", 115},  {"D3L", 115},
};

// The index is the offset within a view's ten rectangles, so moving an entry would rename that
// state in all nine views.
constexpr const char* doorstates[10] = {
    "Door closed",           "Door 1/4 open up/down", "Door 1/2 open up/down", "Door 3/4 open up/down",
    "Door 1/4 closed left",  "Door 1/2 closed left",  "Door 3/4 closed left",  "Door 1/4 closed right",
    "Door 1/2 closed right", "Door 3/4 closed right",
};

// One literal row; kept apart from graphicrectrow, whose std::string members would not suit this
// constexpr table of plain pointers.
struct fixedrow {
  // Not a unique key: two rows are called "D0 stairs down" and two "D0 stairs up", told apart by
  // the mirrored flag.
  const char* name;
  std::int16_t displayedGraphic;
  // Lets a left and a right rectangle share one picture: both D1 door frames use 79, and the right
  // one is mirrored.
  bool mirrored;
};

// Rectangles 91..171 in order.
constexpr fixedrow fixedrows[] = {
    {"D1R Door top frame", 83, false},
    {"D1 Door top frame", 83, false},
    {"D1L Door top frame", 83, false},
    {"D2R Door top frame", 84, false},
    {"D2 Door top frame", 84, false},
    {"D2L Door top frame", 84, false},
    {"D1Side Door (inside)", 78, false},
    {"D1 Door right frame", 79, true},
    {"D1 Door left frame", 79, false},
    {"D2 Door right frame", 80, true},
    {"D2 Door left frame", 80, false},
    {"D3 Door right frame", 81, true},
    {"D3 Door left frame", 81, false},
    {"D3R Door left frame", 82, false},
    {"D3L Door right frame", 82, true},
    {"D3 Wall* (F&S)", 89, false},
    {"D3L Wall* (F&S)", 89, false},
    {"D3R Wall* (F&S)", 89, false},
    {"D2 Wall* (F&S)", 88, false},
    {"D2L Wall* (F&S)", 88, false},
    {"D2R Wall* (F&S)", 88, false},
    {"D1 Wall* (F&S)", 87, false},
    {"D1L Wall* (F&S)", 87, false},
    {"D1R Wall* (F&S)", 87, false},
    {"Viewport Rect", 0, false}, // 115
    {"D0L Wall", 86, false},
    {"D0R Wall", 85, false},
    {"D3R left wall", 90, false},
    {"D3L right wall", 90, true},
    {"Temporary viewport bounds", 0, false}, // 120
    {"D0R Ceiling Pit", 68, true},
    {"D0 Ceiling Pit", 69, false},
    {"D0L Ceiling Pit", 68, false},
    {"D1R Ceiling Pit", 66, true},
    {"D1 Ceiling Pit", 67, false},
    {"D1L Ceiling Pit", 66, false},
    {"D2R Ceiling Pit", 64, true},
    {"D2 Ceiling Pit", 65, false},
    {"D2L Ceiling Pit", 64, false},
    {"D0R Floor Pit", 56, true},
    {"D0 Floor Pit", 57, false},
    {"D0L Floor Pit", 56, false},
    {"D1R Floor Pit", 54, true},
    {"D1 Floor Pit", 55, false},
    {"D1L Floor Pit", 54, false},
    {"D2R Floor Pit", 52, true},
    {"D2 Floor Pit", 53, false},
    {"D2L Floor Pit", 52, false},
    {"D3R Floor Pit", 50, true},
    {"D3 Floor Pit", 51, false},
    {"D3L Floor Pit", 50, false},
    {"D0R stairs", 108, true},
    {"D0L stairs", 108, false},
    {"D1R stairs down L/R", 107, true},
    {"D1L stairs down L/R", 107, false},
    {"D1R stairs up L/R", 106, true},
    {"D1L stairs up L/R", 106, false},
    {"D2R stairs L/R", 105, true},
    {"D2L stairs L/R", 105, false},
    {"D0 stairs down", 104, true},
    {"D0 stairs down", 104, false},
    {"D1R stairs down", 102, true},
    {"D1 stairs down", 103, false},
    {"D1L stairs down", 102, false},
    {"D2R stairs down", 100, true},
    {"D2 stairs down", 101, false},
    {"D2L stairs down", 100, false},
    {"D3R stairs down", 98, true},
    {"D3 stairs down", 99, false},
    {"D3L stairs down", 98, false},
    {"D0 stairs up", 97, true},
    {"D0 stairs up", 97, false},
    {"D1R stairs up", 95, true},
    {"D1 stairs up", 96, false},
    {"D1L stairs up", 95, false},
    {"D2R stairs up", 93, true},
    {"D2 stairs up", 94, false},
    {"D2L stairs up", 93, false},
    {"D3R stairs up", 91, true},
    {"D3 stairs up", 92, false},
    {"D3L stairs up", 91, false},
};
// Stops the build when a row is added or lost without changing the count. It cannot notice two
// rows that have been swapped.
static_assert(90 + std::size(fixedrows) == graphicrectcount);

constexpr const char* viewportdescription =
    "This rect represents the entire area that displays the view.  Editing will cause "
    "unknown results!";
constexpr const char* temporaryboundsdescription =
    "Not a standard graphic rect.  This happens to have two rects, width/height are x1/x2 "
    "of the second rect, and srcx/srcy are the y1/y2 of the second rect.";

// Rows start with the defaults of graphicrectrow, so door rows stay unmirrored and have no
// description.
std::array<graphicrectrow, graphicrectcount> buildcatalogue() {
  std::array<graphicrectrow, graphicrectcount> rows;
  for (int v = 0; v < 9; ++v)
    for (int s = 0; s < 10; ++s) {
      // View 4 with state 2 gives index 42, which is rectangle 43: "D2 Door 1/2 open up/down" with
      // picture value 116.
      graphicrectrow& row = rows[10 * v + s];
      row.name = std::string(doorviews[v].code) + " " + doorstates[s];
      row.displayedGraphic = doorviews[v].displayedGraphic;
    }
  for (std::size_t i = 0; i < std::size(fixedrows); ++i) {
    // Continues straight after the doors: entry 0 lands at index 90, rectangle 91, and entry 80 at
    // index 170, rectangle 171.
    graphicrectrow& row = rows[90 + i];
    row.name = fixedrows[i].name;
    row.displayedGraphic = fixedrows[i].displayedGraphic;
    row.mirrored = fixedrows[i].mirrored;
  }
  // Rectangles 115 and 120 are entries 24 and 29 of fixedrows; inserting a row before them means
  // changing these numbers as well.
  rows[115 - 1].description = viewportdescription;
  rows[120 - 1].description = temporaryboundsdescription;
  return rows;
}

} // namespace

const std::array<graphicrectrow, graphicrectcount>& graphicrectcatalogue() {
  // A function-local static is initialized once, even with concurrent first calls, so the
  // reference stays valid and the strings are not rebuilt on each call.
  static const std::array<graphicrectrow, graphicrectcount> rows = buildcatalogue();
  return rows;
}

} // namespace tables
