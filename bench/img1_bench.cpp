// IMG1 decoding: every picture item of a file is decoded while it opens.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "ORVEL_Addon_Tobble/img1decoder.h"
#include "ORVEL_Addon_Tobble/lzwdecoder.h"
#include "ORVEL_Addon_Tobble/tobblepic.h"
#include "bench/picturefile.h"
#include "bench/plainimg1.h"
#include "core/mapfile.h"
#include "platform/com/bstr.h"
#include "tests/fixtures/img1stream.h"

#include <chrono>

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
  for (int p = 0; p < 320 * 200; ++p)
    writer.command(0, p % 16);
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
    for (SHORT i = 0; i < 256; ++i)
      pic->SetPalEntry(i, i * 0x010101);
    IDispatch* picture = nullptr;
    pic->CreatePic(0, 0, &picture);
    if (picture)
      picture->Release();
  }
  pic->Release();
}
BENCHMARK(BM_TobblePicLoadPaletteCreatePic320x200);

// Every picture of a file of real proportions decoded as an open and a draw
// ask it (a TobblePic per item, LoadIMG1, CreatePic), and in the same
// iterations by the plain decoder: x_plain is the time of the first over
// the second. The time reported is the codec library's.
void BM_AllPicturesBesidePlainDecoder(benchmark::State& state) {
  if (!picturebench::readmap()) {
    state.SkipWithError("needs dm.map beside the benchmark");
    return;
  }
  const fixtures::GraphicsDat dat = picturebench::realproportionsdat();
  std::vector<std::vector<std::uint8_t>> items;
  std::vector<com::UniqueBstr> bodies;
  for (std::size_t i = 0; i < dat.items.size(); ++i) {
    if (core::themapfile().gettype(static_cast<std::int32_t>(i)) != core::mapfile::picturetype)
      continue;
    const fixtures::DatItem& item = dat.items[i];
    items.push_back(item.storedsize == item.expandedsize ? item.body : *tobble::lzwexpand(item.body));
    bodies.emplace_back(com::bstrfrombytes(items.back()));
  }
  using clock = std::chrono::steady_clock;
  double codecseconds = 0, plainseconds = 0, pixels = 0;
  bool failed = false;
  for (auto _ : state) {
    const auto start = clock::now();
    for (const com::UniqueBstr& body : bodies) {
      auto* pic = new tobble::TobblePic;
      pic->AddRef();
      IDispatch* picture = nullptr;
      failed |= FAILED(pic->LoadIMG1(body.get())) || FAILED(pic->CreatePic(0, 0, &picture));
      if (picture)
        picture->Release();
      pic->Release();
    }
    const auto middle = clock::now();
    for (const std::vector<std::uint8_t>& item : items) {
      const auto decoded = benchimg1::plaindecode(item);
      failed |= !decoded;
      benchmark::DoNotOptimize(decoded);
      if (decoded)
        pixels += static_cast<double>(decoded->size());
    }
    const auto end = clock::now();
    const double seconds = std::chrono::duration<double>(middle - start).count();
    codecseconds += seconds;
    plainseconds += std::chrono::duration<double>(end - middle).count();
    state.SetIterationTime(seconds);
  }
  state.counters["pictures"] = static_cast<double>(items.size());
  state.counters["ns_per_pixel"] = 1e9 * codecseconds / pixels;
  state.counters["plain_ns_per_pixel"] = 1e9 * plainseconds / pixels;
  state.counters["x_plain"] = plainseconds > 0 ? codecseconds / plainseconds : 0;
  if (failed)
    state.SkipWithError("a picture did not decode");
}
BENCHMARK(BM_AllPicturesBesidePlainDecoder)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
