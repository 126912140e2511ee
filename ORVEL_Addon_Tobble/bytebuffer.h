#pragma once
// Small byte helpers of the picture and sound codecs.

#include <cstddef>
#include <cstdint>

namespace tobble {

// An owned, growable byte block.
class ByteBuffer {
public:
  ByteBuffer() = default;
  ~ByteBuffer();
  ByteBuffer(const ByteBuffer&) = delete;
  ByteBuffer& operator=(const ByteBuffer&) = delete;
  ByteBuffer(ByteBuffer&& other) noexcept;
  ByteBuffer& operator=(ByteBuffer&& other) noexcept;

  // Reallocates to n bytes keeping the old contents up to the smaller size,
  // then copies n bytes from source when given. resize(0) frees the block.
  // When n > 0 bytes cannot be allocated it gives false and changes nothing.
  bool resize(std::size_t n, const void* source = nullptr);
  void clear();

  std::uint8_t* data() { return data_; }
  const std::uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

private:
  std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
};

// A cursor over borrowed bytes; every read gives -1 once the bytes run out.
struct ByteReader {
  const std::uint8_t* data = nullptr;
  std::size_t position = 0;
  std::size_t size = 0;
  bool littleendian = false;

  ByteReader() = default;
  ByteReader(const std::uint8_t* bytes, std::size_t count, bool little = false)
      : data(bytes), size(count), littleendian(little) {}

  // The next byte, 0 to 255.
  int read8();
  // Two bytes (the second is read even when the first is missing).
  std::int32_t read16();
  // Two read16 in the reader's byte order; 0 to 0xFFFFFFFF.
  std::int64_t read32();
  bool atend() const { return position >= size; }
};

// 4-bit values of a ByteReader, high nibble of each byte first.
class NibbleReader {
public:
  explicit NibbleReader(ByteReader& reader) : reader_(reader) {}
  // 0 to 15, or -1 when no byte is left.
  int read4();

private:
  ByteReader& reader_;
  int pending_ = -1; // the low nibble of the last byte read, or none
};

} // namespace tobble
