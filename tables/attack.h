#pragma once

#include <cstdint>
#include <string>

namespace tables {

// One of the 44 attacks of item 560. The name is held as Windows-1252 bytes.
class attack {
public:
  std::uint8_t Exp = 0;
  std::uint8_t Skill = 0;
  std::int16_t Defense = 0; // a stored byte above 128 stands for byte - 256
  std::uint8_t Stamina = 0;
  std::uint8_t HitProb = 0;
  std::uint8_t Damage = 0;
  std::uint8_t Fatigue = 0;
  std::string name;
};

} // namespace tables
