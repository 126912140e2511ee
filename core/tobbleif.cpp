#include "core/tobbleif.h"

#include "core/failures.h"
#include "core/messages.h"

#include <utility>

namespace core {

namespace {
LzwDecoder& replacement() {
  static LzwDecoder decoder;
  return decoder;
}
} // namespace

HelperStatus createhelpers() {
  // The COM runtime is not in the tree yet.
  return HelperStatus::notinstalled;
}

bool checkhelpers() {
  switch (createhelpers()) {
  case HelperStatus::ready:
    return true;
  case HelperStatus::notinstalled:
    showmessage("Tobble is not installed correctly. Try next script in Tobble package.\r\n\r\nReg_Tobbledll.bat",
                MessageIcon::critical);
    return false;
  case HelperStatus::failed:
    break;
  }
  showmessage("Anyway, ERR!", MessageIcon::critical);
  return false;
}

ItemBytes& lzwbuffer() {
  static ItemBytes buffer;
  return buffer;
}

ItemBytes lzwdecode(const ItemBytes&) {
  if (replacement())
    return replacement()(lzwbuffer());
  throw Failure("Decode ERR!");
}

ItemBytes decompress() { return lzwdecode(lzwbuffer()); }

LzwDecoder setlzwdecoder(LzwDecoder decoder) { return std::exchange(replacement(), std::move(decoder)); }

std::int32_t wavtosnd1(ItemBytes&, std::int32_t) { throw Failure("Conversion from WAV to SND1 ERR!"); }

ItemBytes snd1towav(const ItemBytes&) { throw Failure("Conversion from SND1 to WAV ERR!"); }

void releasehelpers() {}

} // namespace core
