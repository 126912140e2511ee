#include "ORVEL_Addon_Tobble/tobblelzw.h"

#include "ORVEL_Addon_Tobble/lzwdecoder.h"

#include <memory>
#include <new>

namespace tobble {

HRESULT TobbleLzw::Decode(BSTR Text, VARIANT* Retval) {
  if (!Text || !Retval)
    return E_POINTER;
  // An out-parameter: whatever the caller left there is not ours to free.
  VariantInit(Retval);

  // The whole working memory in one allocation per call.
  std::unique_ptr<LzwDecoder> decoder(new (std::nothrow) LzwDecoder);
  if (!decoder)
    return E_OUTOFMEMORY;
  const std::span input(reinterpret_cast<const std::uint8_t*>(Text), SysStringByteLen(Text));
  if (!decoder->expand(input))
    return error("Decode ERR!");

  const auto output = decoder->output();
  BSTR bytes =
      SysAllocStringByteLen(reinterpret_cast<const char*>(output.data()), static_cast<UINT>(output.size()));
  if (!bytes)
    return E_OUTOFMEMORY;
  Retval->vt = VT_BSTR;
  Retval->bstrVal = bytes;
  return S_OK;
}

} // namespace tobble
