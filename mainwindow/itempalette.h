#pragma once

#include "core/itembytes.h"

#include <cstdint>
#include <optional>
#include <string>

namespace mainwindow {

// Makes current the palette in which the picture view shows the item: the
// title palette for item 1, the main-menu palette for 2 to 4, the credits
// palette for 5, for a monster picture (446 to 531) the custom palette built
// for the monster whose pictures cover it, the main palette otherwise.
// Returns, when a monster covers the item, its transparent colour as the main
// palette has it (screen colour).
std::optional<std::int32_t> applyitempalette(std::int32_t item);

// The item's picture as a BMP file in its own palette (applyitempalette),
// the current and the custom palette kept as they were. Throws what the
// export's decoder throws for an item whose picture does not decode
// (core::Failure, never core::FileFailure).
core::ItemBytes itempicturefile(std::int32_t item);
// The same, written to path; a file that cannot be written throws
// core::WriteFailure and keeps its old contents.
void exportitempicture(std::int32_t item, const std::string& path);

} // namespace mainwindow
