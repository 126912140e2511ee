// Any byte stream expands or fails cleanly, within the 64 KiB bound.
#include "ORVEL_Addon_Tobble/lzwdecoder.h"

#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static auto decoder = std::make_unique<tobble::LzwDecoder>();
  if (decoder->expand({data, size}) && decoder->output().size() > tobble::LzwDecoder::maxoutput)
    std::abort();
  return 0;
}
