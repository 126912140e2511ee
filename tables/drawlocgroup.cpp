/*
 * Gives range-checked access to a small grid of coordinate bytes, with one check shared by the
 * getter and the setter.
 */
#include "tables/drawlocgroup.h"

#include "core/failures.h"

namespace tables {

namespace {
void checkindexes(std::int16_t point, std::int16_t coordinate) {
  // Index 0 passes, because the spare entries are real storage.
  if (point < 0 || point > 5 || coordinate < 0 || coordinate > 2)
    throw core::IndexFailure("draw-location point or coordinate out of range");
}
} // namespace

std::uint8_t drawlocgroup::loc(std::int16_t point, std::int16_t coordinate) const {
  checkindexes(point, coordinate);
  return points[point][coordinate];
}

void drawlocgroup::setloc(std::int16_t point, std::int16_t coordinate, std::uint8_t value) {
  checkindexes(point, coordinate);
  points[point][coordinate] = value;
}

} // namespace tables
