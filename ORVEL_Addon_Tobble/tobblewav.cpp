#include "ORVEL_Addon_Tobble/tobblewav.h"

namespace tobble {

TobbleWav::~TobbleWav()
{
    SysFreeString(wavecopy_);
}

HRESULT TobbleWav::MakeSnd1FromWav(BSTR, BSTR*)
{
    return E_NOTIMPL;
}

HRESULT TobbleWav::MakeWavFromSnd1(BSTR, BSTR*)
{
    return E_NOTIMPL;
}

HRESULT TobbleWav::PlayWav(BSTR)
{
    return E_NOTIMPL;
}

}  // namespace tobble
