#pragma once

#include "core/failures.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace tables {

// Row numbers count from 1; anything outside first..last is refused before
// a row is touched.
inline void checkrow(std::int32_t n, std::int32_t first, std::int32_t last) {
  if (n < first || n > last)
    throw core::IndexFailure();
}

// The element of row n (from 1) of a fixed table of values.
template <class T, std::size_t Rows> T& rowof(std::array<T, Rows>& table, std::int16_t n) {
  checkrow(n, 1, static_cast<std::int32_t>(Rows));
  return table[static_cast<std::size_t>(n - 1)];
}

template <class T, std::size_t Rows> const T& rowof(const std::array<T, Rows>& table, std::int16_t n) {
  checkrow(n, 1, static_cast<std::int32_t>(Rows));
  return table[static_cast<std::size_t>(n - 1)];
}

// A fixed number of record rows, each made at its first use and then kept
// for the table's life, so a reference handed out stays the live record
// through every later decode.
template <class Record, std::size_t Rows> class recordtable {
public:
  static constexpr std::int16_t rows = static_cast<std::int16_t>(Rows);

  Record& row(std::int16_t n) {
    checkrow(n, 1, rows);
    auto& slot = slots_[static_cast<std::size_t>(n - 1)];
    if (!slot)
      slot = std::make_unique<Record>();
    return *slot;
  }

  // The record of row n, or nullptr while the row has none; makes nothing.
  const Record* find(std::int16_t n) const {
    checkrow(n, 1, rows);
    return slots_[static_cast<std::size_t>(n - 1)].get();
  }

private:
  std::array<std::unique_ptr<Record>, Rows> slots_;
};

} // namespace tables
