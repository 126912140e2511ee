#pragma once
// TobbleWav: converts sounds between SND1 items and WAVE files and plays WAVE data.

#include "ORVEL_Addon_Tobble/comobject.h"
#include "ORVEL_Addon_Tobble/tobble_interfaces.h"

namespace tobble {

class TobbleWav final : public ComObject<ITobbleWav, IID_ITobbleWav, CLSID_TobbleWav> {
public:
  // Stops a sound still playing from the WAVE copy before freeing it.
  ~TobbleWav() override;
  // WAVE bytes in, SND1 item bytes out; "Conversion from WAV to SND1 ERR!" on failure.
  HRESULT MakeSnd1FromWav(BSTR Text, BSTR* Retval) override;
  // SND1 item bytes in, WAVE bytes out; "Conversion from SND1 to WAV ERR!" on failure.
  HRESULT MakeWavFromSnd1(BSTR Text, BSTR* Retval) override;
  // Plays a copy of the WAVE bytes without waiting: S_OK when it plays, S_FALSE
  // when it cannot (the copy is kept either way).
  HRESULT PlayWav(BSTR Text) override;

private:
  BSTR wavecopy_ = nullptr; // the WAVE data PlayWav plays from
};

} // namespace tobble
