#pragma once
// The BMP file of a picture: an uncompressed 8-bit BMP with a 256-entry
// colour table, rows stored from the bottom line up.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace com {
class AtomicFile;
}

namespace tobble {

// Where a writer puts a file: one writable block of exactly the file's size.
class OutputSink {
public:
  virtual ~OutputSink() = default;
  // nullptr when the block cannot be had.
  virtual std::uint8_t* block(std::size_t size) = 0;
  // Makes the written block the file; false when that fails.
  virtual bool finish() = 0;
};

// A file replaced whole: the block is a mapped temporary file beside the
// target, renamed over it by finish(). Until then, and after any failure,
// the target stays as it was.
class AtomicFileSink final : public OutputSink {
public:
  explicit AtomicFileSink(std::string path);
  ~AtomicFileSink() override;
  std::uint8_t* block(std::size_t size) override;
  bool finish() override;

private:
  std::unique_ptr<com::AtomicFile> file_;
};

class BmpFileWriter {
public:
  static constexpr std::size_t headersize = 14 + 40;
  static constexpr std::size_t pixeloffset = headersize + 256 * 4; // 1,078

  static std::size_t stride(std::int32_t width) {
    return (static_cast<std::size_t>(width) + 3) & ~std::size_t{3};
  }
  static std::size_t filesize(std::int32_t width, std::int32_t height) {
    return pixeloffset + static_cast<std::size_t>(height) * stride(width);
  }

  // Writes the file of a width x height picture (pixels: one byte per pixel,
  // top line first, stored as they are) with a colour table from palette
  // (0x00BBGGRR entries) into one block of the sink. false when the size is
  // not positive or the sink fails.
  static bool write(OutputSink& sink, std::int32_t width, std::int32_t height, const std::uint8_t* pixels,
                    const std::uint32_t (&palette)[256]);
};

} // namespace tobble
