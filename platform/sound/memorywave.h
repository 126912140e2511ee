#pragma once

#include <sndfile.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sound {

// A WAVE image that libsndfile reads through its virtual I/O: a header made
// here from a format block, followed by sound data borrowed from the caller
// (never copied). Without data it reads as silence of the given length, which
// lets the decoder tell how many frames a data chunk holds.
class MemoryWave {
public:
  MemoryWave(const std::uint8_t* format, std::size_t formatSize, const std::uint8_t* data,
             std::size_t dataSize);
  ~MemoryWave();
  MemoryWave(const MemoryWave&) = delete;
  MemoryWave& operator=(const MemoryWave&) = delete;

  // Opens the image for reading; null when libsndfile cannot decode it.
  // The handle stays valid while this object lives.
  SNDFILE* open(SF_INFO& info);

private:
  static sf_count_t length(void* self);
  static sf_count_t seek(sf_count_t offset, int whence, void* self);
  static sf_count_t read(void* ptr, sf_count_t count, void* self);
  static sf_count_t write(const void* ptr, sf_count_t count, void* self);
  static sf_count_t tell(void* self);

  std::vector<std::uint8_t> header_;
  const std::uint8_t* data_;
  std::size_t dataSize_;
  sf_count_t position_ = 0;
  SNDFILE* file_ = nullptr;
};

} // namespace sound
