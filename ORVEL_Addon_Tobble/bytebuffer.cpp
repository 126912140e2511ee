/*
 * Owns a malloc-family block in ByteBuffer and reads borrowed bytes through cursors: read32 builds
 * on read16, read16 on read8, and NibbleReader on the ByteReader it shares, whose position it
 * advances.
 */
#include "ORVEL_Addon_Tobble/bytebuffer.h"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace tobble {

ByteBuffer::~ByteBuffer() {
  std::free(data_);
}

ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept {
  if (this != &other) {
    std::free(data_);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

bool ByteBuffer::resize(std::size_t n, const void* source) {
  if (n == 0) {
    clear();
    return true;
  }
  // Kept apart from data_, because a failed realloc leaves the old block allocated and still owned
  // here.
  void* block = std::realloc(data_, n);
  if (!block)
    return false;
  data_ = static_cast<std::uint8_t*>(block);
  size_ = n;
  if (source)
    std::memmove(data_, source, n);
  return true;
}

void ByteBuffer::clear() {
  std::free(data_);
  data_ = nullptr;
  size_ = 0;
}

int ByteReader::read8() {
  if (!data || position >= size)
    return -1;
  return data[position++];
}

std::int32_t ByteReader::read16() {
  int first = read8();
  int second = read8();
  // With one byte left, that byte is consumed and the result is still -1.
  if (first < 0 || second < 0)
    return -1;
  return littleendian ? second * 256 + first : first * 256 + second;
}

// Needs 64 bits so that 0xFFFFFFFF stays distinct from -1.
std::int64_t ByteReader::read32() {
  std::int64_t first = read16();
  std::int64_t second = read16();
  if (first < 0 || second < 0)
    return -1;
  return littleendian ? second * 65536 + first : first * 65536 + second;
}

int NibbleReader::read4() {
  if (pending_ >= 0)
    return std::exchange(pending_, -1);
  int byte = reader_.read8();
  if (byte < 0)
    return -1;
  // 0xA5 gives 10 now and 5 on the next call, which reads no byte.
  pending_ = byte & 0x0F;
  return byte >> 4;
}

} // namespace tobble
