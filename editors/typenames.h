#pragma once

#include <QString>

#include <cstdint>

namespace editors {

// The name of item type itemtype (0..199) from item 556, as the lists show
// it; a type outside the 200 names gets a placeholder instead of failing.
QString itemtypename(std::int32_t itemtype);

} // namespace editors
