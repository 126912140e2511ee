#include "tables/gametables.h"

#include "core/failures.h"

namespace tables {

gametables_t::gametables_t(core::graphics& store)
    : f556(store), f558(store), f559(store), f560(store), f561(store), store_(store) {
  for (core::DataTable* table : all())
    store_.registertable(table);
  // Combo texts name attacks of the live table, never of a scratch one.
  file560::setlive(&f560);
  store_.setgraphicrects(this);
}

gametables_t::~gametables_t() {
  for (core::DataTable* table : all())
    store_.unregistertable(table);
  if (file560::live() == &f560)
    file560::setlive(nullptr);
  store_.setgraphicrects(nullptr);
}

core::GraphicRectGeometry gametables_t::graphicrectgeometry(std::int32_t grectnum) const {
  if (grectnum < 1 || grectnum > 171)
    throw core::IndexFailure();
  // Reading only: the table's accessor is not const, its rows are plain values.
  const graphicrect& rect = const_cast<file558&>(f558).graphicrect(static_cast<std::int16_t>(grectnum));
  return {rect.x1, rect.x2, rect.y1, rect.y2, rect.srcx, rect.srcy, rect.displayedGraphic, rect.mirrored};
}

std::array<core::DataTable*, 5> gametables_t::all() {
  return {&f556, &f558, &f559, &f560, &f561};
}

gametables_t& gametables() {
  static gametables_t tables(core::thegraphics());
  return tables;
}

} // namespace tables
