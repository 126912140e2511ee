#pragma once

#include <cstdint>
#include <string>

namespace core {

// Fills the default names of objects 1 to 180 (done once at start-up).
void initobjnames();

// Default name of object n, 0 to 180 (0 and names before initobjnames are
// empty); any other n throws core::RangeFailure.
std::string getobjname(std::int16_t n);

} // namespace core
