#pragma once
// TobbleLzw: expands the compressed items of graphics.dat.

#include "ORVEL_Addon_Tobble/comobject.h"
#include "ORVEL_Addon_Tobble/tobble_interfaces.h"

namespace tobble {

class TobbleLzw final : public ComObject<ITobbleLzw, IID_ITobbleLzw, CLSID_TobbleLzw> {
public:
    HRESULT Decode(BSTR Text, VARIANT* Retval) override;
};

}  // namespace tobble
