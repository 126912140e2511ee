#pragma once

#include "core/itembytes.h"

#include <cstdint>
#include <random>

namespace tabletest {

// Every byte random, so each field of a layout holds its own value.
inline core::ItemBytes randomitem(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  core::ItemBytes bytes(size);
  for (auto& b : bytes)
    b = static_cast<std::uint8_t>(random());
  return bytes;
}

// The big-endian word at offset.
inline std::int32_t wordat(const core::ItemBytes& bytes, std::size_t offset) {
  return bytes[offset] * 256 + bytes[offset + 1];
}

} // namespace tabletest
