#include "ORVEL_Addon_Tobble/tobblepic.h"

namespace tobble {

HRESULT TobblePic::LoadIMG1(BSTR)
{
    return E_NOTIMPL;
}

HRESULT TobblePic::CreatePic(LONG, SHORT, IDispatch**)
{
    return E_NOTIMPL;
}

HRESULT TobblePic::get_Width(SHORT*)
{
    return E_NOTIMPL;
}

HRESULT TobblePic::get_Height(SHORT*)
{
    return E_NOTIMPL;
}

HRESULT TobblePic::SetPal(VARIANT)
{
    return E_NOTIMPL;
}

HRESULT TobblePic::SetPalEntry(SHORT, LONG)
{
    return E_NOTIMPL;
}

HRESULT TobblePic::SaveToBMP(BSTR)
{
    return E_NOTIMPL;
}

}  // namespace tobble
