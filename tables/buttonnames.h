#pragma once

#include <array>

namespace tables {

inline constexpr int csbbuttoncount = 152;

// The names under which the clickable buttons are shown; button k stands at
// index k - 1. Names repeat, so buttons are told apart by number only.
const std::array<const char*, csbbuttoncount>& csbbuttonnames();

} // namespace tables
