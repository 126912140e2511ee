#pragma once

#include <array>

namespace editors {

// The 85 item graphics as the graphic-info and placement windows list them,
// in the order of their records.
extern const std::array<const char*, 85> itemgraphicnames;

} // namespace editors
