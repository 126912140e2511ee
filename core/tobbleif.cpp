/*
 * Creates the codec's COM objects when they are first needed and passes item bytes through them as
 * byte strings. The expansion and sound objects sit in function-local statics, filled by the
 * start-up check or by a conversion, and are reused until releasehelpers empties them; a later
 * conversion would create them anew. Expansion reads the shared lzwbuffer, so that must be filled
 * before lzwdecode or decompress is called. A failed conversion throws Failure, while a failed
 * check at start-up shows a message and returns false.
 */
#include "core/tobbleif.h"

#include "core/failures.h"
#include "core/messages.h"

#include "ORVEL_Addon_Tobble/tobble_interfaces.h"
#include "platform/com/activation.h"
#include "platform/com/bstr.h"
#include "platform/com/errorinfo.h"
#include "platform/com/variant.h"

#include <utility>

namespace core {

namespace {
LzwDecoder& replacement() {
  static LzwDecoder decoder;
  return decoder;
}

ITobbleLzw*& lzwobject() {
  static ITobbleLzw* object = nullptr;
  return object;
}

ITobbleWav*& wavobject() {
  static ITobbleWav* object = nullptr;
  return object;
}

// Failures that mean the library is not registered or cannot be loaded as
// registered: the installation message points the user at registration.
bool meansnotinstalled(HRESULT result) {
  return result == REGDB_E_CLASSNOTREG || result == CLASS_E_CLASSNOTAVAILABLE || result == CO_E_DLLNOTFOUND ||
         result == CO_E_ERRORINDLL || result == HRESULT_FROM_WIN32(126) || result == HRESULT_FROM_WIN32(127);
}

template <typename Interface> HRESULT create(const CLSID& clsid, const IID& iid, Interface*& object) {
  // A pointer that is already set counts as success, so repeated calls keep one object and one
  // reference. After a failure the pointer stays null and the next call tries again.
  if (object)
    return S_OK;
  void* created = nullptr;
  const HRESULT result = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid, &created);
  if (SUCCEEDED(result))
    object = static_cast<Interface*>(created);
  return result;
}

// The codec's own description of a failed call, else the fallback.
[[noreturn]] void throwcodecfailure(const std::string& fallback) {
  const auto details = com::takeerror();
  throw Failure(details && !details->description.empty() ? details->description : fallback);
}

ITobbleLzw& lzwcodec() {
  if (FAILED(create(CLSID_TobbleLzw, IID_ITobbleLzw, lzwobject())))
    throw Failure("Decode ERR!");
  return *lzwobject();
}

ITobbleWav& wavcodec() {
  if (FAILED(create(CLSID_TobbleWav, IID_ITobbleWav, wavobject())))
    throw Failure("Tobble is not installed correctly.");
  return *wavobject();
}

com::UniqueBstr bytestring(const ItemBytes& bytes) {
  com::UniqueBstr text(com::bstrfrombytes(bytes));
  if (!text)
    throw Failure("out of memory");
  return text;
}

// One conversion of the sound codec, byte string in and out.
ItemBytes convertsound(HRESULT (ITobbleWav::*conversion)(BSTR, BSTR*), const ItemBytes& bytes,
                       const std::string& fallback) {
  ITobbleWav& codec = wavcodec();
  const com::UniqueBstr input = bytestring(bytes);
  BSTR made = nullptr;
  if (FAILED((codec.*conversion)(input.get(), &made)))
    throwcodecfailure(fallback);
  // Under COM rules the caller owns a returned string, so it goes into an owner before its bytes
  // are copied out.
  const com::UniqueBstr output(made);
  return com::bytesfrombstr(output.get());
}
} // namespace

HelperStatus createhelpers() {
  HRESULT result = create(CLSID_TobbleLzw, IID_ITobbleLzw, lzwobject());
  if (SUCCEEDED(result))
    result = create(CLSID_TobbleWav, IID_ITobbleWav, wavobject());
  if (SUCCEEDED(result)) {
    // This pointer is local and starts null, so the class is really created on each call, as a
    // probe only. The first failure skips the later steps, and objects created before it stay in
    // their statics.
    ITobblePic* picture = nullptr;
    result = create(CLSID_TobblePic, IID_ITobblePic, picture);
    if (picture)
      picture->Release();
  }
  if (SUCCEEDED(result))
    return HelperStatus::ready;
  return meansnotinstalled(result) ? HelperStatus::notinstalled : HelperStatus::failed;
}

bool checkhelpers() {
  switch (createhelpers()) {
  case HelperStatus::ready:
    return true;
  case HelperStatus::notinstalled:
    showmessage(
        "Tobble is not installed correctly. Try next script in Tobble package.\r\n\r\nReg_Tobbledll.bat",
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
  // A replacement is asked before the codec is touched, so no COM object is created for it. It
  // gets the shared buffer, as the codec does, and not the argument.
  if (replacement())
    return replacement()(lzwbuffer());
  ITobbleLzw& codec = lzwcodec();
  const com::UniqueBstr stored = bytestring(lzwbuffer());
  VARIANT expanded;
  VariantInit(&expanded);
  if (FAILED(codec.Decode(stored.get(), &expanded)))
    throwcodecfailure("Decode ERR!");
  ItemBytes bytes;
  const bool isbytes = expanded.vt == VT_BSTR;
  if (isbytes)
    bytes = com::bytesfrombstr(expanded.bstrVal);
  // The type is noted before this call because VariantClear frees the string and resets vt to
  // VT_EMPTY. Throwing only afterwards keeps a result of another type from leaking.
  VariantClear(&expanded);
  if (!isbytes)
    throw Failure("Decode ERR!");
  return bytes;
}

ItemBytes decompress() {
  return lzwdecode(lzwbuffer());
}

LzwDecoder setlzwdecoder(LzwDecoder decoder) {
  return std::exchange(replacement(), std::move(decoder));
}

std::int32_t wavtosnd1(ItemBytes& data, std::int32_t) {
  // The assignment happens only once the conversion has succeeded, so a refusal leaves the
  // caller's WAVE bytes as they were.
  data = convertsound(&ITobbleWav::MakeSnd1FromWav, data, "Conversion from WAV to SND1 ERR!");
  return static_cast<std::int32_t>(data.size());
}

ItemBytes snd1towav(const ItemBytes& snd1) {
  return convertsound(&ITobbleWav::MakeWavFromSnd1, snd1, "Conversion from SND1 to WAV ERR!");
}

void releasehelpers() {
  // Each pointer is set to null before its object is released, so a second call does nothing and
  // no stale pointer can be reused.
  if (ITobbleLzw* lzw = std::exchange(lzwobject(), nullptr))
    lzw->Release();
  if (ITobbleWav* wav = std::exchange(wavobject(), nullptr))
    wav->Release();
}

} // namespace core
