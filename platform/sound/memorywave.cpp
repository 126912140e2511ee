/*
 * Presents a header built from a format block, followed by borrowed sound data, as one seekable
 * run of bytes that libsndfile reads through callbacks. The constructor builds the header once,
 * and open passes the static callbacks with the object itself as their user data. They share
 * position_, which counts over header and data as a single range.
 */
#include "platform/sound/memorywave.h"

#include <algorithm>
#include <cstring>

namespace sound {
namespace {

void appendId(std::vector<std::uint8_t>& out, const char* id) {
  for (int i = 0; i < 4; ++i)
    out.push_back(std::uint8_t(id[i]));
}

void appendLe32(std::vector<std::uint8_t>& out, std::uint64_t value) {
  for (int i = 0; i < 4; ++i)
    out.push_back(std::uint8_t(value >> (8 * i)));
}

} // namespace

MemoryWave::MemoryWave(const std::uint8_t* format, std::size_t formatSize, const std::uint8_t* data,
                       std::size_t dataSize)
    : data_(data), dataSize_(dataSize) {
  // RIFF chunks start at even offsets, so a 19-byte format block takes 20 bytes while its chunk
  // length still says 19.
  const std::size_t padded = formatSize + (formatSize & 1);
  header_.reserve(20 + padded + 8);
  appendId(header_, "RIFF");
  // An 18-byte format with 1000 data bytes gives 4 + 8 + 18 + 8 + 1000 = 1038, which leaves out
  // the 8 bytes of the RIFF heading itself.
  appendLe32(header_, std::min<std::uint64_t>(4 + 8 + padded + 8 + dataSize, 0xFFFFFFFFu));
  appendId(header_, "WAVE");
  appendId(header_, "fmt ");
  appendLe32(header_, formatSize);
  header_.insert(header_.end(), format, format + formatSize);
  if (formatSize & 1)
    header_.push_back(0);
  appendId(header_, "data");
  appendLe32(header_, std::min<std::uint64_t>(dataSize, 0xFFFFFFFFu));
}

MemoryWave::~MemoryWave() {
  // Closed in the destructor body, while header_ and the other members that the callbacks use
  // still exist.
  if (file_ != nullptr)
    sf_close(file_);
}

SNDFILE* MemoryWave::open(SF_INFO& info) {
  if (file_ != nullptr)
    return nullptr;
  SF_VIRTUAL_IO io{&MemoryWave::length, &MemoryWave::seek, &MemoryWave::read, &MemoryWave::write,
                   &MemoryWave::tell};
  info = SF_INFO{};
  position_ = 0;
  file_ = sf_open_virtual(&io, SFM_READ, &info, this);
  return file_;
}

sf_count_t MemoryWave::length(void* self) {
  auto* wave = static_cast<MemoryWave*>(self);
  return sf_count_t(wave->header_.size() + wave->dataSize_);
}

sf_count_t MemoryWave::seek(sf_count_t offset, int whence, void* self) {
  auto* wave = static_cast<MemoryWave*>(self);
  sf_count_t base = 0;
  if (whence == SEEK_CUR)
    base = wave->position_;
  else if (whence == SEEK_END)
    base = length(self);
  const sf_count_t target = base + offset;
  // A target equal to the length is allowed; a refused seek leaves position_ unchanged.
  if (target < 0 || target > length(self))
    return -1;
  wave->position_ = target;
  return target;
}

sf_count_t MemoryWave::read(void* ptr, sf_count_t count, void* self) {
  auto* wave = static_cast<MemoryWave*>(self);
  auto* out = static_cast<std::uint8_t*>(ptr);
  const sf_count_t total = length(self);
  count = std::max<sf_count_t>(0, std::min(count, total - wave->position_));
  sf_count_t done = 0;
  const auto headerSize = sf_count_t(wave->header_.size());
  // One read may cross from header to data: with a 46-byte header, 10 bytes from position 40 take
  // 6 from the header and 4 from data offset 0.
  if (wave->position_ < headerSize) {
    const sf_count_t n = std::min(count, headerSize - wave->position_);
    std::memcpy(out, wave->header_.data() + wave->position_, std::size_t(n));
    done = n;
  }
  if (done < count) {
    const sf_count_t dataPos = wave->position_ + done - headerSize;
    const sf_count_t n = count - done;
    if (wave->data_ != nullptr)
      std::memcpy(out + done, wave->data_ + dataPos, std::size_t(n));
    else
      std::memset(out + done, 0, std::size_t(n));
    done += n;
  }
  wave->position_ += done;
  return done;
}

sf_count_t MemoryWave::write(const void*, sf_count_t, void*) {
  return 0;
}

sf_count_t MemoryWave::tell(void* self) {
  return static_cast<MemoryWave*>(self)->position_;
}

} // namespace sound
