#pragma once

#include "core/itembytes.h"

#include <string>

namespace core {

// The whole file as bytes; throws core::FileFailure naming the file.
ItemBytes readwholefile(const std::string& path);

// Writes bytes to a temporary file beside path and renames it over path, so
// a failure leaves any old file as it was; throws core::FileFailure.
void writewholefile(const std::string& path, const ItemBytes& bytes);

} // namespace core
