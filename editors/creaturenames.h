#pragma once

#include <array>

namespace editors {

// The 27 creature types as the graphic-info and placement windows list
// them, in the order of their records. Row 5 is "Ruster" here; the monster
// editor's own list reads "Unrecognized Type" there, and keeps it on purpose.
extern const std::array<const char*, 27> creaturenames;

} // namespace editors
