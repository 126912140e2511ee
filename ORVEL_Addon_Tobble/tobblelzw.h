#pragma once
// TobbleLzw: expands the compressed items of graphics.dat.

#include "ORVEL_Addon_Tobble/comobject.h"
#include "ORVEL_Addon_Tobble/tobble_interfaces.h"

#include <atomic>

namespace tobble {

class LzwDecoder;

class TobbleLzw final : public ComObject<ITobbleLzw, IID_ITobbleLzw, CLSID_TobbleLzw> {
public:
  ~TobbleLzw() override;

  // Retval is emptied first and becomes a VT_BSTR byte string on success;
  // a damaged stream gives "Decode ERR!" with E_FAIL.
  HRESULT Decode(BSTR Text, VARIANT* Retval) override;

private:
  // The working memory of the last call, taken by the next one: an open
  // expands hundreds of items, and making it afresh would cost more than
  // expanding a small one. A call made while another runs makes its own.
  std::atomic<LzwDecoder*> spare_{nullptr};
};

} // namespace tobble
