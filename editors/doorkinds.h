#pragma once

namespace editors {

// The four kinds of door, in the order of the door table and of the door
// pictures.
inline constexpr const char* doorkindnames[] = {"Porticullas", "Wooden", "Iron", "Ra"};

} // namespace editors
