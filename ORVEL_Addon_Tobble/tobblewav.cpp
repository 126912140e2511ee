#include "ORVEL_Addon_Tobble/tobblewav.h"

#include "ORVEL_Addon_Tobble/bytebuffer.h"
#include "ORVEL_Addon_Tobble/snd1decoder.h"
#include "ORVEL_Addon_Tobble/waveconverter.h"
#include "platform/com/bstr.h"
#include "platform/sound/playsound.h"

#include <memory>
#include <new>

namespace tobble {
namespace {

// The input's bytes in a buffer of our own; false when it cannot be allocated.
bool workingcopy(BSTR text, ByteBuffer& copy) {
  return copy.resize(SysStringByteLen(text), text);
}

HRESULT result(BSTR* retval, std::span<const std::uint8_t> bytes) {
  BSTR out = SysAllocStringByteLen(reinterpret_cast<const char*>(bytes.data()), UINT(bytes.size()));
  if (!out)
    return E_OUTOFMEMORY;
  *retval = out;
  return S_OK;
}

} // namespace

TobbleWav::~TobbleWav() {
  sound::stopSoundPlayingFrom(wavecopy_);
  SysFreeString(wavecopy_);
}

HRESULT TobbleWav::MakeSnd1FromWav(BSTR Text, BSTR* Retval) {
  if (!Text || !Retval)
    return E_POINTER;
  ByteBuffer input;
  if (!workingcopy(Text, input))
    return E_OUTOFMEMORY;
  std::unique_ptr<WavToSnd1Converter> converter(new (std::nothrow) WavToSnd1Converter);
  if (!converter)
    return E_OUTOFMEMORY;
  // Failing to allocate inside the conversion is a failed conversion too; no
  // exception may leave the class.
  CodecResult converted = CodecResult::failed;
  try {
    converted = converter->convert({input.data(), input.size()});
  } catch (const std::bad_alloc&) {
  }
  if (converted != CodecResult::ok)
    return error("Conversion from WAV to SND1 ERR!");
  return result(Retval, converter->output());
}

HRESULT TobbleWav::MakeWavFromSnd1(BSTR Text, BSTR* Retval) {
  if (!Text || !Retval)
    return E_POINTER;
  ByteBuffer input;
  if (!workingcopy(Text, input))
    return E_OUTOFMEMORY;
  Snd1Decoder decoder;
  switch (decoder.decode({input.data(), input.size()})) {
  case CodecResult::ok:
    return result(Retval, decoder.output());
  case CodecResult::outofmemory:
    return E_OUTOFMEMORY;
  case CodecResult::failed:
    break;
  }
  return error("Conversion from SND1 to WAV ERR!");
}

HRESULT TobbleWav::PlayWav(BSTR Text) {
  if (!Text)
    return E_POINTER;
  // The player reads the copy while it plays: stop it before the copy goes.
  sound::stopSoundPlayingFrom(wavecopy_);
  SysFreeString(wavecopy_);
  const UINT length = SysStringByteLen(Text);
  wavecopy_ = SysAllocStringByteLen(reinterpret_cast<const char*>(Text), length);
  if (!wavecopy_)
    return E_OUTOFMEMORY;
  return PlaySound(wavecopy_, length, SND_MEMORY | SND_ASYNC | SND_NODEFAULT) ? S_OK : S_FALSE;
}

} // namespace tobble
