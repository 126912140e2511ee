/*
 * Sets up, releases and duplicates variants by their type tag, which decides whether the union
 * holds something to free.
 */
#include "platform/com/variant.h"

#include <cstring>

#include "platform/com/safearray.h"

extern "C" {

void VariantInit(VARIANT* pvarg) {
  if (!pvarg)
    return;
  std::memset(pvarg, 0, sizeof(VARIANT));
  pvarg->vt = VT_EMPTY;
}

// A by-reference variant owns nothing and is simply reset. If SafeArrayDestroy fails, as on a
// locked array, the variant is left unchanged, so it still owns the array and can be cleared
// later.
HRESULT VariantClear(VARIANT* pvarg) {
  if (!pvarg)
    return E_POINTER;
  if (!(pvarg->vt & VT_BYREF)) {
    if (pvarg->vt & VT_ARRAY) {
      if (pvarg->parray) {
        HRESULT hr = SafeArrayDestroy(pvarg->parray);
        if (FAILED(hr))
          return hr;
      }
    } else {
      switch (pvarg->vt) {
      case VT_BSTR:
        SysFreeString(pvarg->bstrVal);
        break;
      case VT_UNKNOWN:
      case VT_DISPATCH:
        if (pvarg->punkVal)
          pvarg->punkVal->Release();
        break;
      default:
        break;
      }
    }
  }
  VariantInit(pvarg);
  return S_OK;
}

HRESULT VariantCopy(VARIANT* pvargDest, const VARIANT* pvargSrc) {
  if (!pvargDest || !pvargSrc)
    return E_POINTER;
  if (pvargDest == pvargSrc)
    return S_OK;
  VARIANT copy = *pvargSrc;
  if (!(copy.vt & VT_BYREF)) {
    if (copy.vt & VT_ARRAY) {
      if (copy.parray) {
        HRESULT hr = SafeArrayCopy(pvargSrc->parray, &copy.parray);
        if (FAILED(hr))
          return hr;
      }
    } else if (copy.vt == VT_BSTR && copy.bstrVal) {
      // Copying by byte length keeps embedded zeros and odd byte counts.
      copy.bstrVal = SysAllocStringByteLen(reinterpret_cast<const char*>(pvargSrc->bstrVal),
                                           SysStringByteLen(pvargSrc->bstrVal));
      if (!copy.bstrVal)
        return E_OUTOFMEMORY;
    } else if ((copy.vt == VT_UNKNOWN || copy.vt == VT_DISPATCH) && copy.punkVal) {
      copy.punkVal->AddRef();
    }
  }
  // The destination is released only once the copy is complete, so a failed duplication leaves it
  // intact. If clearing it fails, the new copy is released instead.
  HRESULT hr = VariantClear(pvargDest);
  if (FAILED(hr)) {
    VariantClear(&copy);
    return hr;
  }
  *pvargDest = copy;
  return S_OK;
}

} // extern "C"
