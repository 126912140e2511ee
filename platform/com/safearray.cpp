/*
 * Creates, reads, fills, copies and destroys arrays of automation types with one or more
 * dimensions. An array is two allocations: a block with the element type and the descriptor, and
 * the zeroed element data. The stored type decides how elements are copied and released: strings
 * are duplicated, interfaces counted, variants copied, and plain values moved as bytes. Each
 * function that takes indices goes through one bounds check and address calculation. A lock count
 * in the descriptor keeps an array from being destroyed while its data is in use.
 */
#include "platform/com/safearray.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Each array is one block: its element type, then the descriptor with all its bounds.
struct ArrayHeader {
  VARTYPE vt;
  // Pads the header to eight bytes, so the descriptor that follows it is aligned for its pointer.
  std::uint16_t unused[3];
};

// Gives 0 for a type that arrays cannot hold, which SafeArrayCreate turns into a failure.
std::size_t elementsize(VARTYPE vt) {
  switch (vt) {
  case VT_I1:
  case VT_UI1:
    return 1;
  case VT_I2:
  case VT_UI2:
  case VT_BOOL:
    return 2;
  case VT_I4:
  case VT_UI4:
  case VT_INT:
  case VT_UINT:
  case VT_R4:
  case VT_ERROR:
    return 4;
  case VT_I8:
  case VT_UI8:
  case VT_R8:
    return 8;
  case VT_BSTR:
  case VT_UNKNOWN:
  case VT_DISPATCH:
    return sizeof(void*);
  case VT_VARIANT:
    return sizeof(VARIANT);
  default:
    return 0;
  }
}

// Holds only for arrays made by SafeArrayCreate, which puts the header directly before the
// descriptor.
ArrayHeader* headerof(SAFEARRAY* psa) {
  return reinterpret_cast<ArrayHeader*>(reinterpret_cast<std::uint8_t*>(psa) - sizeof(ArrayHeader));
}

std::size_t elementcount(const SAFEARRAY* psa) {
  std::size_t count = 1;
  for (USHORT i = 0; i < psa->cDims; ++i)
    count *= psa->rgsabound[i].cElements;
  return count;
}

// The bound of dimension d (1 = first); the descriptor holds the last dimension first.
const SAFEARRAYBOUND& bound(const SAFEARRAY* psa, UINT d) {
  return psa->rgsabound[psa->cDims - d];
}

// The element's address, or nullptr when an index is outside its bounds.
void* elementat(SAFEARRAY* psa, const LONG* indices) {
  std::size_t offset = 0;
  for (UINT d = 1; d <= psa->cDims; ++d) {
    const SAFEARRAYBOUND& b = bound(psa, d);
    // Widened before the subtraction, so a large index less a negative lower bound cannot
    // overflow.
    long long relative = static_cast<long long>(indices[d - 1]) - b.lLbound;
    if (relative < 0 || relative >= static_cast<long long>(b.cElements))
      return nullptr;
    // With 2 elements from 0 and 3 from 1, the indices (1, 3) give 1 and then 1 * 3 + 2 = 5, the
    // last of six elements.
    offset = offset * b.cElements + static_cast<std::size_t>(relative);
  }
  return static_cast<std::uint8_t*>(psa->pvData) + offset * psa->cbElements;
}

// Leaves the released pointers in their slots, so the data must be freed right after.
void releaseelements(SAFEARRAY* psa) {
  VARTYPE vt = headerof(psa)->vt;
  std::size_t n = elementcount(psa);
  auto* data = static_cast<std::uint8_t*>(psa->pvData);
  for (std::size_t i = 0; i < n; ++i) {
    void* element = data + i * psa->cbElements;
    if (vt == VT_BSTR) {
      SysFreeString(*static_cast<BSTR*>(element));
    } else if (vt == VT_UNKNOWN || vt == VT_DISPATCH) {
      if (auto* unk = *static_cast<IUnknown**>(element))
        unk->Release();
    } else if (vt == VT_VARIANT) {
      VariantClear(static_cast<VARIANT*>(element));
    }
  }
}

USHORT featuresof(VARTYPE vt) {
  USHORT f = FADF_HAVEVARTYPE;
  if (vt == VT_BSTR)
    f |= FADF_BSTR;
  if (vt == VT_UNKNOWN)
    f |= FADF_UNKNOWN;
  if (vt == VT_DISPATCH)
    f |= FADF_DISPATCH;
  if (vt == VT_VARIANT)
    f |= FADF_VARIANT;
  return f;
}

} // namespace

extern "C" {

SAFEARRAY* SafeArrayCreate(VARTYPE vt, UINT cDims, SAFEARRAYBOUND* rgsabound) {
  std::size_t size = elementsize(vt);
  // The limit of 64 dimensions is also the size of the bounds buffer in SafeArrayCopy.
  if (size == 0 || cDims == 0 || cDims > 64 || !rgsabound)
    return nullptr;
  std::size_t count = 1;
  for (UINT i = 0; i < cDims; ++i) {
    std::size_t n = rgsabound[i].cElements;
    // Tests by division that count * n * size fits before multiplying. An empty dimension is
    // skipped, as it would divide by zero; it makes the count 0.
    if (n != 0 && count > std::numeric_limits<std::size_t>::max() / size / n)
      return nullptr;
    count *= n;
  }
  // SAFEARRAY already contains one bound, so only the others are added.
  std::size_t descriptor = sizeof(SAFEARRAY) + (cDims - 1) * sizeof(SAFEARRAYBOUND);
  auto* block = static_cast<std::uint8_t*>(std::calloc(1, sizeof(ArrayHeader) + descriptor));
  if (!block)
    return nullptr;
  // Zeroed memory makes each element a null string, a null interface or an empty variant, so an
  // array can be destroyed or overwritten before it is filled. An array without elements has no
  // data block.
  void* data = count ? std::calloc(count, size) : nullptr;
  if (count && !data) {
    std::free(block);
    return nullptr;
  }
  reinterpret_cast<ArrayHeader*>(block)->vt = vt;
  auto* psa = reinterpret_cast<SAFEARRAY*>(block + sizeof(ArrayHeader));
  psa->cDims = static_cast<USHORT>(cDims);
  psa->fFeatures = featuresof(vt);
  psa->cbElements = static_cast<ULONG>(size);
  psa->pvData = data;
  // The caller gives the first dimension first; the descriptor keeps the last first.
  for (UINT i = 0; i < cDims; ++i)
    psa->rgsabound[cDims - 1 - i] = rgsabound[i];
  return psa;
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lLbound, ULONG cElements) {
  SAFEARRAYBOUND b{cElements, lLbound};
  return SafeArrayCreate(vt, 1, &b);
}

HRESULT SafeArrayDestroy(SAFEARRAY* psa) {
  if (!psa)
    return S_OK;
  // A locked array is left whole, and the caller may try again after unlocking it.
  if (psa->cLocks)
    return DISP_E_ARRAYISLOCKED;
  releaseelements(psa);
  std::free(psa->pvData);
  // The allocation starts at the header, not at psa, so that is the address to free.
  std::free(headerof(psa));
  return S_OK;
}

UINT SafeArrayGetDim(SAFEARRAY* psa) {
  return psa ? psa->cDims : 0;
}

UINT SafeArrayGetElemsize(SAFEARRAY* psa) {
  return psa ? psa->cbElements : 0;
}

HRESULT SafeArrayGetVartype(SAFEARRAY* psa, VARTYPE* pvt) {
  if (!psa || !pvt)
    return E_INVALIDARG;
  *pvt = headerof(psa)->vt;
  return S_OK;
}

HRESULT SafeArrayGetLBound(SAFEARRAY* psa, UINT nDim, LONG* plLbound) {
  if (!psa || !plLbound)
    return E_INVALIDARG;
  if (nDim < 1 || nDim > psa->cDims)
    return DISP_E_BADINDEX;
  *plLbound = bound(psa, nDim).lLbound;
  return S_OK;
}

HRESULT SafeArrayGetUBound(SAFEARRAY* psa, UINT nDim, LONG* plUbound) {
  if (!psa || !plUbound)
    return E_INVALIDARG;
  if (nDim < 1 || nDim > psa->cDims)
    return DISP_E_BADINDEX;
  // Three elements from 1 give 3; an empty dimension gives one less than its lower bound.
  const SAFEARRAYBOUND& b = bound(psa, nDim);
  *plUbound = static_cast<LONG>(static_cast<long long>(b.lLbound) + b.cElements - 1);
  return S_OK;
}

HRESULT SafeArrayGetElement(SAFEARRAY* psa, LONG* rgIndices, void* pv) {
  if (!psa || !rgIndices || !pv)
    return E_INVALIDARG;
  void* element = elementat(psa, rgIndices);
  if (!element)
    return DISP_E_BADINDEX;
  VARTYPE vt = headerof(psa)->vt;
  if (vt == VT_BSTR) {
    BSTR source = *static_cast<BSTR*>(element);
    BSTR copy = nullptr;
    if (source) {
      // Copies by byte length, so embedded zeros survive. The caller owns the copy and frees it.
      copy = SysAllocStringByteLen(reinterpret_cast<const char*>(source), SysStringByteLen(source));
      if (!copy)
        return E_OUTOFMEMORY;
    }
    *static_cast<BSTR*>(pv) = copy;
  } else if (vt == VT_VARIANT) {
    auto* out = static_cast<VARIANT*>(pv);
    // VariantCopy clears its target first, so the caller's memory, which may hold anything, must
    // become an empty variant before.
    VariantInit(out);
    return VariantCopy(out, static_cast<VARIANT*>(element));
  } else if (vt == VT_UNKNOWN || vt == VT_DISPATCH) {
    IUnknown* unk = *static_cast<IUnknown**>(element);
    if (unk)
      unk->AddRef();
    *static_cast<IUnknown**>(pv) = unk;
  } else {
    std::memcpy(pv, element, psa->cbElements);
  }
  return S_OK;
}

// For strings and interfaces pv is the pointer itself, not the address of one as in
// SafeArrayGetElement; for other types it points to the value.
HRESULT SafeArrayPutElement(SAFEARRAY* psa, LONG* rgIndices, void* pv) {
  if (!psa || !rgIndices)
    return E_INVALIDARG;
  void* element = elementat(psa, rgIndices);
  if (!element)
    return DISP_E_BADINDEX;
  VARTYPE vt = headerof(psa)->vt;
  if (vt == VT_BSTR) {
    auto source = static_cast<BSTR>(pv);
    BSTR copy = nullptr;
    if (source) {
      copy = SysAllocStringByteLen(reinterpret_cast<const char*>(source), SysStringByteLen(source));
      if (!copy)
        return E_OUTOFMEMORY;
    }
    // The old string goes only once the copy exists, so running out of memory leaves the element
    // unchanged, and an element's own string can be put back.
    SysFreeString(*static_cast<BSTR*>(element));
    *static_cast<BSTR*>(element) = copy;
  } else if (vt == VT_VARIANT) {
    if (!pv)
      return E_INVALIDARG;
    return VariantCopy(static_cast<VARIANT*>(element), static_cast<VARIANT*>(pv));
  } else if (vt == VT_UNKNOWN || vt == VT_DISPATCH) {
    auto* unk = static_cast<IUnknown*>(pv);
    // Adding the new reference before releasing the old keeps the object alive when the same one
    // is put back.
    if (unk)
      unk->AddRef();
    if (auto* old = *static_cast<IUnknown**>(element))
      old->Release();
    *static_cast<IUnknown**>(element) = unk;
  } else {
    if (!pv)
      return E_INVALIDARG;
    std::memcpy(element, pv, psa->cbElements);
  }
  return S_OK;
}

HRESULT SafeArrayLock(SAFEARRAY* psa) {
  if (!psa)
    return E_INVALIDARG;
  // Locks are counted, so each needs its own unlock. Reading and writing elements does not look at
  // the count.
  ++psa->cLocks;
  return S_OK;
}

HRESULT SafeArrayUnlock(SAFEARRAY* psa) {
  if (!psa)
    return E_INVALIDARG;
  if (psa->cLocks == 0)
    return E_UNEXPECTED;
  --psa->cLocks;
  return S_OK;
}

HRESULT SafeArrayAccessData(SAFEARRAY* psa, void** ppvData) {
  if (!psa || !ppvData)
    return E_INVALIDARG;
  // Each successful call must be paired with SafeArrayUnaccessData, or the array cannot be
  // destroyed. The data pointer is null for an array without elements.
  ++psa->cLocks;
  *ppvData = psa->pvData;
  return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* psa) {
  return SafeArrayUnlock(psa);
}

HRESULT SafeArrayCopy(SAFEARRAY* psa, SAFEARRAY** ppsaOut) {
  if (!ppsaOut)
    return E_INVALIDARG;
  *ppsaOut = nullptr;
  if (!psa)
    return S_OK;
  VARTYPE vt = headerof(psa)->vt;
  SAFEARRAYBOUND bounds[64];
  // Collects the bounds with the first dimension first, the order SafeArrayCreate expects and then
  // reverses again.
  for (UINT d = 1; d <= psa->cDims; ++d)
    bounds[d - 1] = bound(psa, d);
  SAFEARRAY* copy = SafeArrayCreate(vt, psa->cDims, bounds);
  if (!copy)
    return E_OUTOFMEMORY;
  std::size_t n = elementcount(psa);
  auto* from = static_cast<std::uint8_t*>(psa->pvData);
  auto* to = static_cast<std::uint8_t*>(copy->pvData);
  for (std::size_t i = 0; i < n; ++i) {
    void* src = from + i * psa->cbElements;
    void* dst = to + i * psa->cbElements;
    if (vt == VT_BSTR) {
      BSTR s = *static_cast<BSTR*>(src);
      if (s) {
        BSTR c = SysAllocStringByteLen(reinterpret_cast<const char*>(s), SysStringByteLen(s));
        if (!c) {
          // The slots not yet reached are still zero, so destroying the partial copy releases only
          // what was copied.
          SafeArrayDestroy(copy);
          return E_OUTOFMEMORY;
        }
        *static_cast<BSTR*>(dst) = c;
      }
    } else if (vt == VT_VARIANT) {
      HRESULT hr = VariantCopy(static_cast<VARIANT*>(dst), static_cast<VARIANT*>(src));
      if (FAILED(hr)) {
        SafeArrayDestroy(copy);
        return hr;
      }
    } else if (vt == VT_UNKNOWN || vt == VT_DISPATCH) {
      IUnknown* unk = *static_cast<IUnknown**>(src);
      if (unk)
        unk->AddRef();
      *static_cast<IUnknown**>(dst) = unk;
    } else {
      std::memcpy(dst, src, psa->cbElements);
    }
  }
  *ppsaOut = copy;
  return S_OK;
}

} // extern "C"
