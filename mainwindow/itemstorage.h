#pragma once

#include "core/itembytes.h"

#include <cstdint>
#include <optional>
#include <string>

namespace mainwindow {

enum class PictureRebuild {
  forimg1, // rebuild when the map types the item "IMG1" (raw imports, hex view)
  always,  // rebuild whatever the map says (picture view)
};

// The one way the item tools store an item's new bytes: bytes and size go
// together, the picture is rebuilt, and the table object of items 556 and 558
// to 561 decodes the new bytes again. Bytes that a table cannot decode, more
// than 32,767 bytes for item 556 and more than 65,535 bytes for any item are
// refused with a message, changing neither the store nor the tables. Returns
// whether the bytes were stored.
bool storeitembytes(std::int32_t item, const core::ItemBytes& bytes, PictureRebuild rebuild);

// As storeitembytes, for a run that tells its refusals together at its end:
// a refusal changes nothing and gives its reason instead of a message.
// Nothing when the bytes were stored.
std::optional<std::string> trystoreitembytes(std::int32_t item, const core::ItemBytes& bytes,
                                             PictureRebuild rebuild);

} // namespace mainwindow
