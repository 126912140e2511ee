#pragma once

#include <array>

namespace editors {

// The 27 creature types as the graphic-info and placement windows list
// them, in the order of their records.
extern const std::array<const char*, 27> creaturenames;

} // namespace editors
