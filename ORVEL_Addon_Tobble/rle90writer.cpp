#include "ORVEL_Addon_Tobble/rle90writer.h"

namespace tobble {

bool Rle90Writer::write(std::uint8_t byte) {
  if (written_ >= buffer_.size())
    return false;
  buffer_[written_++] = byte;
  return true;
}

bool Rle90Writer::put(std::uint8_t character) {
  if (!markerpending_) {
    if (character == marker) {
      markerpending_ = true;
      return true;
    }
    remembered_ = character;
    return write(character);
  }
  markerpending_ = false;
  if (character == 0)
    return write(marker); // the literal is not remembered
  // The run count includes the byte already written.
  for (int copies = character - 1; copies > 0; --copies)
    if (!write(remembered_))
      return false;
  return true;
}

} // namespace tobble
