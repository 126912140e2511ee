// Any bytes convert between SND1 and WAVE or fail cleanly; the first byte
// picks the direction so one corpus serves both.
#include "ORVEL_Addon_Tobble/tobblewav.h"
#include "platform/com/bstr.h"
#include "platform/com/errorinfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0)
    return 0;
  auto* wav = new tobble::TobbleWav;
  wav->AddRef();
  BSTR input = com::bstrfrombytes(data + 1, size - 1);
  BSTR output = nullptr;
  const HRESULT result =
      data[0] & 1 ? wav->MakeSnd1FromWav(input, &output) : wav->MakeWavFromSnd1(input, &output);
  if (SUCCEEDED(result))
    SysFreeString(output);
  SysFreeString(input);
  wav->Release();
  SetErrorInfo(0, nullptr);
  return 0;
}
