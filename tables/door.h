#pragma once

#include <cstdint>

namespace tables {

// One of the four door types of item 559.
class door {
public:
  std::uint8_t Byte0 = 0; // flag bits 0-2; bits 3-7 are carried
  std::uint8_t Strength = 0;

  std::uint8_t pass_nonmaterial() const;
  std::uint8_t pass_projectile() const;
  std::uint8_t mirrored() const;
  void set_passnonmaterial(std::int16_t v);
  void set_passprojectile(std::int16_t v);
  void set_mirrored(std::int16_t v);
};

} // namespace tables
