#include "tables/gametables.h"

#include "core/graphics.h"

namespace tables {

gametables_t::gametables_t(core::graphics& store)
    : f556(store), f558(store), f559(store), f560(store), f561(store), store_(store) {
  for (core::DataTable* table : all())
    store_.registertable(table);
  // Combo texts name attacks of the live table, never of a scratch one.
  file560::setlive(&f560);
}

gametables_t::~gametables_t() {
  for (core::DataTable* table : all())
    store_.unregistertable(table);
  if (file560::live() == &f560)
    file560::setlive(nullptr);
}

std::array<core::DataTable*, 5> gametables_t::all() { return {&f556, &f558, &f559, &f560, &f561}; }

gametables_t& gametables() {
  static gametables_t tables(core::thegraphics());
  return tables;
}

} // namespace tables
