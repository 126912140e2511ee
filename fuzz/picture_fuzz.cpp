// Any item body loads as an IMG1 picture or fails cleanly; a loaded picture
// turns into a bitmap, plain and mirrored, and the bitmap goes with it.
#include "ORVEL_Addon_Tobble/tobblepic.h"
#include "platform/com/bstr.h"
#include "platform/com/errorinfo.h"
#include "platform/gdi/gdi.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto* pic = new tobble::TobblePic;
  pic->AddRef();
  BSTR body = com::bstrfrombytes(data, size);
  if (SUCCEEDED(pic->LoadIMG1(body))) {
    for (LONG mirror : {0, 1}) {
      IDispatch* picture = nullptr;
      if (SUCCEEDED(pic->CreatePic(mirror, 0, &picture)) && picture)
        picture->Release();
    }
  }
  SysFreeString(body);
  pic->Release();
  SetErrorInfo(0, nullptr);
  if (GdiLiveObjectCount() != 0)
    std::abort(); // a bitmap outlived its picture
  return 0;
}
