// Drawing an item picture onto a window surface: an 8-bit bitmap through its
// colour table, stretched to 200 %, opaque and transparent.
#include <benchmark/benchmark.h>

#include "platform/gdi/gdi.h"

namespace {

// Scene pairs a 320x200 source picture in one memory DC with a 640x400 bitmap in another, so the
// benchmarks stretch between them without a screen. The transparent benchmark changes only the
// source's colour table between its blits; the pixel indices stay as built. Each benchmark makes
// its own Scene, so a changed table never reaches the other.
struct Scene {
  Scene() {
    struct {
      BITMAPINFOHEADER header;
      RGBQUAD colors[256];
    } info{};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = 320;
    info.header.biHeight = 200;
    info.header.biPlanes = 1;
    info.header.biBitCount = 8;
    for (int i = 0; i < 16; ++i)
      info.colors[i] = RGBQUAD{static_cast<BYTE>(i * 16), static_cast<BYTE>(i), 7, 0};
    void* bits = nullptr;
    picture =
        CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    auto* p = static_cast<BYTE*>(bits);
    // A 320-byte row is a multiple of four and so has no padding, which lets one flat index reach
    // every pixel. Pixel 70 gets 70 / 7 % 16 = 10, the index the transparent benchmark leaves out.
    for (int i = 0; i < 320 * 200; ++i)
      p[i] = static_cast<BYTE>((i / 7) % 16);
    memdc = CreateCompatibleDC(nullptr);
    oldpicture = SelectObject(memdc, picture);
    window = CreateCompatibleDC(nullptr);
    surface = CreateCompatibleBitmap(window, 640, 400);
    oldsurface = SelectObject(window, surface);
  }
  ~Scene() {
    // The old objects go back first, since a bitmap cannot be deleted while a DC still has it
    // selected.
    SelectObject(memdc, oldpicture);
    SelectObject(window, oldsurface);
    DeleteDC(memdc);
    DeleteDC(window);
    DeleteObject(picture);
    DeleteObject(surface);
  }
  HBITMAP picture, surface;
  HDC memdc, window;
  HGDIOBJ oldpicture, oldsurface;
};

void BM_StretchBlt200Percent(benchmark::State& state) {
  Scene scene;
  for (auto _ : state)
    StretchBlt(scene.window, 0, 0, 640, 400, scene.memdc, 0, 0, 320, 200, SRCCOPY);
  state.SetItemsProcessed(state.iterations() * 640 * 400);
}
BENCHMARK(BM_StretchBlt200Percent);

void BM_TransparentStretch200Percent(benchmark::State& state) {
  Scene scene;
  RGBQUAD mask[256]{};
  // White at index 10 makes SRCAND keep the destination there, while black clears it elsewhere.
  // With black at index 10 in the second table, SRCPAINT then adds nothing there: 0x55 & 0xFF | 0
  // stays 0x55.
  mask[10] = RGBQUAD{255, 255, 255, 0};
  RGBQUAD colours[256]{};
  for (int i = 0; i < 16; ++i)
    colours[i] = RGBQUAD{static_cast<BYTE>(i * 16), static_cast<BYTE>(i), 7, 0};
  colours[10] = RGBQUAD{0, 0, 0, 0};
  for (auto _ : state) {
    SetDIBColorTable(scene.memdc, 0, 256, mask);
    StretchBlt(scene.window, 0, 0, 640, 400, scene.memdc, 0, 0, 320, 200, SRCAND);
    SetDIBColorTable(scene.memdc, 0, 256, colours);
    StretchBlt(scene.window, 0, 0, 640, 400, scene.memdc, 0, 0, 320, 200, SRCPAINT);
  }
}
BENCHMARK(BM_TransparentStretch200Percent);

} // namespace
