#pragma once

#include <array>

namespace ui {
class DropDown;
}

namespace editors {

// Row n is the name of skill level n (0..15) and of skill number n (0..19).
extern const std::array<const char*, 16> skilllevelnames;
extern const std::array<const char*, 20> skillnames;

// Clears the chooser and adds the names in order, so that row n means value n.
template <std::size_t N> void fillchooser(ui::DropDown& chooser, const std::array<const char*, N>& names);

} // namespace editors
