#pragma once
// TobbleWav: converts sounds between SND1 items and WAVE files and plays WAVE data.

#include "ORVEL_Addon_Tobble/comobject.h"
#include "ORVEL_Addon_Tobble/tobble_interfaces.h"

namespace tobble {

class TobbleWav final : public ComObject<ITobbleWav, IID_ITobbleWav, CLSID_TobbleWav> {
public:
    ~TobbleWav() override;
    HRESULT MakeSnd1FromWav(BSTR Text, BSTR* Retval) override;
    HRESULT MakeWavFromSnd1(BSTR Text, BSTR* Retval) override;
    HRESULT PlayWav(BSTR Text) override;

private:
    BSTR wavecopy_ = nullptr;  // the WAVE data PlayWav plays from
};

}  // namespace tobble
