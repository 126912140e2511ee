// IMG1 decoding: every picture item of a file is decoded while it opens.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "ORVEL_Addon_Tobble/img1decoder.h"
#include "ORVEL_Addon_Tobble/tobblepic.h"
#include "platform/com/bstr.h"
#include "tests/fixtures/img1stream.h"

namespace {

void decode(benchmark::State& state, const std::vector<std::uint8_t>& item) {
  tobble::Img1Decoder::Size size;
  tobble::Img1Decoder::readsize(item, size);
  std::vector<std::uint8_t> pixels(tobble::Img1Decoder::buffersize(size));
  for (auto _ : state) {
    const bool ok = tobble::Img1Decoder::decodepixels(item, size, pixels.data());
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * size.width * size.height);
}

// A full-screen picture of all 16 commands at random lengths.
void BM_Img1DecodeRandom320x200(benchmark::State& state) {
  std::mt19937 random(320200);
  decode(state, fixtures::randomimg1(random, 320, 200).item);
}
BENCHMARK(BM_Img1DecodeRandom320x200);

// The slowest form: one command per pixel.
void BM_Img1DecodeSinglePixels320x200(benchmark::State& state) {
  fixtures::Img1Writer writer(320, 200);
  for (int p = 0; p < 320 * 200; ++p) writer.command(0, p % 16);
  decode(state, writer.bytes());
}
BENCHMARK(BM_Img1DecodeSinglePixels320x200);

// What opening a file and drawing an item ask of one TobblePic.
void BM_TobblePicLoadPaletteCreatePic320x200(benchmark::State& state) {
  std::mt19937 random(7);
  com::UniqueBstr body(com::bstrfrombytes(fixtures::randomimg1(random, 320, 200).item));
  auto* pic = new tobble::TobblePic;
  pic->AddRef();
  for (auto _ : state) {
    pic->LoadIMG1(body.get());
    for (SHORT i = 0; i < 256; ++i) pic->SetPalEntry(i, i * 0x010101);
    IDispatch* picture = nullptr;
    pic->CreatePic(0, 0, &picture);
    if (picture) picture->Release();
  }
  pic->Release();
}
BENCHMARK(BM_TobblePicLoadPaletteCreatePic320x200);

}  // namespace
