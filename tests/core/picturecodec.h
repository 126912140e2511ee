#pragma once

#include "tests/fixtures/codecregistry.h"

#include "ORVEL_Addon_Tobble/tobble_interfaces.h"
#include "platform/com/activation.h"
#include "platform/com/bstr.h"
#include "platform/com/errorinfo.h"
#include "platform/com/olepicture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// A test suite whose tests create TobblePic objects of the built codec
// library, registered once in a temporary registry for the whole suite.
class PictureCodecSuite : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    registry_ = new fixtures::CodecRegistry;
    registered_ = registry_->registerbuilt();
  }
  static void TearDownTestSuite() {
    delete registry_;
    registry_ = nullptr;
  }
  void SetUp() override {
    SKIP_WITHOUT_BUILT_CODEC();
    ASSERT_TRUE(registered_) << "regsvr could not register the codec library";
  }

  struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // top line first, values as the bitmap holds them
  };

  // The picture that TobblePic.LoadIMG1 decodes from item, read back from
  // the bitmap of CreatePic; nothing when it refuses the item.
  static std::optional<Decoded> decodewithcodec(const std::vector<std::uint8_t>& item) {
    void* created = nullptr;
    if (FAILED(CoCreateInstance(CLSID_TobblePic, nullptr, CLSCTX_INPROC_SERVER, IID_ITobblePic, &created)))
      return std::nullopt;
    std::unique_ptr<ITobblePic, void (*)(ITobblePic*)> picture(static_cast<ITobblePic*>(created),
                                                               [](ITobblePic* p) { p->Release(); });
    const com::UniqueBstr body(com::bstrfrombytes(item));
    if (FAILED(picture->LoadIMG1(body.get()))) {
      com::takeerror();
      return std::nullopt;
    }
    IDispatch* made = nullptr;
    if (FAILED(picture->CreatePic(0, 0, &made))) {
      com::takeerror();
      return std::nullopt;
    }
    IPicture* ole = nullptr;
    OLE_HANDLE handle = 0;
    made->QueryInterface(IID_IPicture, reinterpret_cast<void**>(&ole));
    ole->get_Handle(&handle);
    ole->Release();
    DIBSECTION section{};
    GetObject(reinterpret_cast<HGDIOBJ>(static_cast<std::uintptr_t>(handle)), sizeof section, &section);
    Decoded decoded;
    decoded.width = section.dsBm.bmWidth;
    decoded.height = section.dsBm.bmHeight;
    const auto* rows = static_cast<const std::uint8_t*>(section.dsBm.bmBits);
    for (int line = 0; line < decoded.height; ++line) {
      const std::uint8_t* row =
          rows + static_cast<std::size_t>(decoded.height - 1 - line) * section.dsBm.bmWidthBytes;
      decoded.pixels.insert(decoded.pixels.end(), row, row + decoded.width);
    }
    made->Release();
    return decoded;
  }

private:
  static inline fixtures::CodecRegistry* registry_ = nullptr;
  static inline bool registered_ = false;
};
