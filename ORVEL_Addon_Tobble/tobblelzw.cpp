#include "ORVEL_Addon_Tobble/tobblelzw.h"

namespace tobble {

HRESULT TobbleLzw::Decode(BSTR, VARIANT*)
{
    return E_NOTIMPL;
}

}  // namespace tobble
