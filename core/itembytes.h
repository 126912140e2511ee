#pragma once

#include <cstdint>
#include <vector>

namespace core {

// The expanded bytes of one item of graphics.dat; they become a BSTR only at
// the codec boundary.
using ItemBytes = std::vector<std::uint8_t>;

} // namespace core
