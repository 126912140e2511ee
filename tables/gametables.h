#pragma once

#include "tables/file556.h"
#include "tables/file558.h"
#include "tables/file559.h"
#include "tables/file560.h"
#include "tables/file561.h"

#include "core/graphics.h"

#include <array>

namespace tables {

// The table objects of the run, bound to the one item store. The store holds
// them only as core::DataTable; editors reach the concrete tables here.
struct gametables_t final : core::GraphicRects {
  explicit gametables_t(core::graphics& store);
  ~gametables_t();
  gametables_t(const gametables_t&) = delete;
  gametables_t& operator=(const gametables_t&) = delete;

  file556 f556;
  file558 f558;
  file559 f559;
  file560 f560;
  file561 f561;

  // The rectangles that graphics::drawgrect draws by number, from f558.
  core::GraphicRectGeometry graphicrectgeometry(std::int32_t grectnum) const override;

private:
  std::array<core::DataTable*, 5> all();

  core::graphics& store_;
};

// Made, and registered with core::thegraphics(), on first use.
gametables_t& gametables();

} // namespace tables
