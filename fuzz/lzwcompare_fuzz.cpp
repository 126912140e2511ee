// The decoder against the walker, which reads every stream one character at
// a time: raw streams, and streams made by the test encoder from any
// characters, with clear codes at a chosen spacing.
#include "ORVEL_Addon_Tobble/lzwdecoder.h"
#include "ORVEL_Addon_Tobble/lzwwalker.h"
#include "tests/fixtures/lzwencoder.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0)
    return 0;
  static auto decoder = std::make_unique<tobble::LzwDecoder>();
  static auto walker = std::make_unique<tobble::LzwWalker>();
  static std::array<std::uint8_t, tobble::LzwDecoder::maxoutput> walked;

  // First byte: below 128 the rest is a stream; else the rest are characters
  // to encode, with a clear after every (first byte - 128) codes (0: never).
  const fixtures::Bytes rest(data + 1, data + size);
  const fixtures::Bytes stream =
      data[0] < 128 ? rest : fixtures::lzwencode(rest, {.clearevery = data[0] - 128});

  tobble::Rle90Writer writer(walked);
  const bool expected = walker->expand(stream, writer);
  const bool actual = decoder->expand(stream);
  if (actual != expected)
    std::abort();
  if (actual && !std::equal(decoder->output().begin(), decoder->output().end(), walked.begin(),
                            walked.begin() + writer.size()))
    std::abort();
  if (actual && decoder->output().size() != writer.size())
    std::abort();
  return 0;
}
