/*
 * Expands the bytes of a BSTR with a decoder kept between calls in one atomic slot. Each call
 * takes the decoder out, so overlapping calls never share one, and copies the output into a new
 * BSTR before offering the decoder back.
 */
#include "ORVEL_Addon_Tobble/tobblelzw.h"

#include "ORVEL_Addon_Tobble/lzwdecoder.h"

#include <memory>
#include <new>

namespace tobble {

TobbleLzw::~TobbleLzw() {
  delete spare_.exchange(nullptr);
}

HRESULT TobbleLzw::Decode(BSTR Text, VARIANT* Retval) {
  if (!Text || !Retval)
    return E_POINTER;
  // An out-parameter: whatever the caller left there is not ours to free.
  VariantInit(Retval);

  std::unique_ptr<LzwDecoder> decoder(spare_.exchange(nullptr));
  if (!decoder)
    decoder.reset(new (std::nothrow) LzwDecoder);
  if (!decoder)
    return E_OUTOFMEMORY;
  const std::span input(reinterpret_cast<const std::uint8_t*>(Text), SysStringByteLen(Text));
  const bool expanded = decoder->expand(input);
  BSTR bytes = nullptr;
  if (expanded) {
    const auto output = decoder->output();
    bytes =
        SysAllocStringByteLen(reinterpret_cast<const char*>(output.data()), static_cast<UINT>(output.size()));
  }
  // Refills the slot only if it is still empty; when an overlapping call got there first, decoder
  // keeps ownership and frees its own.
  LzwDecoder* none = nullptr;
  if (spare_.compare_exchange_strong(none, decoder.get()))
    decoder.release();
  if (!expanded)
    return error("Decode ERR!");
  if (!bytes)
    return E_OUTOFMEMORY;
  Retval->vt = VT_BSTR;
  Retval->bstrVal = bytes;
  return S_OK;
}

} // namespace tobble
