#pragma once
// TobbleLzw: expands the compressed items of graphics.dat.

#include "ORVEL_Addon_Tobble/comobject.h"
#include "ORVEL_Addon_Tobble/tobble_interfaces.h"

namespace tobble {

class TobbleLzw final : public ComObject<ITobbleLzw, IID_ITobbleLzw, CLSID_TobbleLzw> {
public:
  // Retval is emptied first and becomes a VT_BSTR byte string on success;
  // a damaged stream gives "Decode ERR!" with E_FAIL.
  HRESULT Decode(BSTR Text, VARIANT* Retval) override;
};

} // namespace tobble
