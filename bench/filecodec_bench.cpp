// The codec library on the items of a 563-item file of real proportions,
// through its classes' own interfaces: every compressed item expanded by
// ITobbleLzw::Decode, every picture through ITobblePic::LoadIMG1 and
// CreatePic, each beside a memcpy of what it produces. The argument picks
// the items: 0 all, 1 the small ones (expanded under 256 bytes, pictures
// under 1,024 pixels), 2 the large ones (4 KB and more, 16,384 pixels and more).

#include "ORVEL_Addon_Tobble/lzwdecoder.h"
#include "ORVEL_Addon_Tobble/tobblelzw.h"
#include "ORVEL_Addon_Tobble/tobblepic.h"
#include "bench/besidememcpy.h"
#include "bench/picturefile.h"
#include "core/mapfile.h"
#include "platform/com/bstr.h"
#include "platform/com/variant.h"
#include "tests/fixtures/lzwencoder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

enum SizeClass { every = 0, small = 1, large = 2 };

bool inclass(std::size_t size, int sizeclass, std::size_t smallbelow, std::size_t largefrom) {
  return sizeclass == every || (sizeclass == small && size < smallbelow) ||
         (sizeclass == large && size >= largefrom);
}

template <typename Object> struct Owned {
  Owned() : object(new Object) { object->AddRef(); }
  ~Owned() { object->Release(); }
  Object* object;
};

struct Expansion {
  com::UniqueBstr stream;
  fixtures::DatBytes expanded;
};

void BM_DecodeCompressedItems(benchmark::State& state) {
  if (!picturebench::readmap()) {
    state.SkipWithError("needs dm.map beside the benchmark");
    return;
  }
  const fixtures::GraphicsDat dat = picturebench::realproportionsdat();
  std::vector<Expansion> items;
  std::vector<benchcodec::Block> produced;
  for (const fixtures::DatItem& item : dat.items) {
    const auto size = static_cast<std::size_t>(item.expandedsize);
    if (item.storedsize == item.expandedsize || !inclass(size, static_cast<int>(state.range(0)), 256, 4096))
      continue;
    items.push_back({com::UniqueBstr(com::bstrfrombytes(item.body)), *tobble::lzwexpand(item.body)});
  }
  for (const Expansion& item : items)
    produced.push_back({item.expanded.data(), item.expanded.size()});
  Owned<tobble::TobbleLzw> codec;
  ITobbleLzw* lzw = codec.object;
  bool failed = false;
  benchcodec::besidememcpy(state, produced, "byte", [&] {
    for (const Expansion& item : items) {
      VARIANT result;
      failed |= FAILED(lzw->Decode(item.stream.get(), &result));
      VariantClear(&result);
    }
  });
  state.counters["items"] = static_cast<double>(items.size());
  state.counters["under_1KB"] = static_cast<double>(std::count_if(
      items.begin(), items.end(), [](const Expansion& item) { return item.expanded.size() < 1024; }));
  if (failed)
    state.SkipWithError("an item did not expand");
}
BENCHMARK(BM_DecodeCompressedItems)->Arg(every)->Arg(small)->Arg(large)->UseManualTime();

// 65,536 bytes of one character with no runs: each code one longer than the
// one before, the longest dictionary strings that 64 KB can hold.
void BM_DecodeWorstCase64KItem(benchmark::State& state) {
  const com::UniqueBstr stream(com::bstrfrombytes(fixtures::lzwencode(fixtures::Bytes(65536, 0x41))));
  Owned<tobble::TobbleLzw> codec;
  ITobbleLzw* lzw = codec.object;
  for (auto _ : state) {
    VARIANT result;
    lzw->Decode(stream.get(), &result);
    if (SysStringByteLen(result.bstrVal) != 65536)
      state.SkipWithError("the item did not expand whole");
    VariantClear(&result);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 65536);
}
BENCHMARK(BM_DecodeWorstCase64KItem);

struct Picture {
  com::UniqueBstr body;
  std::vector<std::uint8_t> pixels;
};

void BM_LoadAndCreatePictures(benchmark::State& state) {
  if (!picturebench::readmap()) {
    state.SkipWithError("needs dm.map beside the benchmark");
    return;
  }
  const fixtures::GraphicsDat dat = picturebench::realproportionsdat();
  std::vector<Picture> pictures;
  for (std::size_t i = 0; i < dat.items.size(); ++i) {
    if (core::themapfile().gettype(static_cast<std::int32_t>(i)) != core::mapfile::picturetype)
      continue;
    const fixtures::DatItem& item = dat.items[i];
    const fixtures::DatBytes body =
        item.storedsize == item.expandedsize ? item.body : *tobble::lzwexpand(item.body);
    const std::size_t area = std::size_t{body[0] * 256u + body[1]} * (body[2] * 256u + body[3]);
    if (inclass(area, static_cast<int>(state.range(0)), 1024, 16384))
      pictures.push_back({com::UniqueBstr(com::bstrfrombytes(body)), std::vector<std::uint8_t>(area)});
  }
  std::vector<benchcodec::Block> produced;
  for (const Picture& picture : pictures)
    produced.push_back({picture.pixels.data(), picture.pixels.size()});
  bool failed = false;
  // As an open and a draw ask it: a new picture object per item.
  benchcodec::besidememcpy(state, produced, "pixel", [&] {
    for (const Picture& picture : pictures) {
      Owned<tobble::TobblePic> codec;
      ITobblePic* pic = codec.object;
      IDispatch* bitmap = nullptr;
      failed |= FAILED(pic->LoadIMG1(picture.body.get())) || FAILED(pic->CreatePic(0, 0, &bitmap));
      if (bitmap)
        bitmap->Release();
    }
  });
  state.counters["pictures"] = static_cast<double>(pictures.size());
  if (failed)
    state.SkipWithError("a picture did not decode");
}
BENCHMARK(BM_LoadAndCreatePictures)->Arg(every)->Arg(small)->Arg(large)->UseManualTime();

} // namespace
