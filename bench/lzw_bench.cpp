#include "ORVEL_Addon_Tobble/lzwdecoder.h"
#include "ORVEL_Addon_Tobble/tobblelzw.h"
#include "platform/com/bstr.h"
#include "platform/com/variant.h"
#include "tests/fixtures/lzwencoder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <span>
#include <vector>

namespace {

// Picture-like bytes: short runs over a 16-colour alphabet.
fixtures::Bytes pictureitem(std::size_t size) {
  std::mt19937 engine(42);
  std::uniform_int_distribution<int> colour(0, 15);
  std::uniform_int_distribution<int> length(1, 12);
  fixtures::Bytes bytes;
  while (bytes.size() < size)
    bytes.insert(bytes.end(), length(engine), static_cast<std::uint8_t>(colour(engine) * 17));
  bytes.resize(size);
  return bytes;
}

void expand(benchmark::State& state, const fixtures::Bytes& item) {
  const auto stream = fixtures::lzwcompress(item);
  auto decoder = std::make_unique<tobble::LzwDecoder>();
  for (auto _ : state) {
    const bool ok = decoder->expand(stream);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(decoder->output().data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * item.size()));
}

void BM_LzwExpandTenKilobyteItem(benchmark::State& state) {
  expand(state, pictureitem(10 * 1024));
}

// One long run of a single byte, without the run stage: the longest dictionary strings.
void BM_LzwExpandLongestStrings(benchmark::State& state) {
  const fixtures::Bytes characters(65000, 0x41);
  const auto stream = fixtures::lzwencode(characters);
  auto decoder = std::make_unique<tobble::LzwDecoder>();
  for (auto _ : state) {
    const bool ok = decoder->expand(stream);
    benchmark::DoNotOptimize(ok);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * characters.size()));
}

// The measure to hold the real decoder against: the format read the plain
// way, each entry a prefix code and a last character, each string walked
// back along its prefixes onto a stack and every character handed to the
// run-length stage, and every byte written, one at a time. It reads the
// well-formed streams of the mix exactly (no damaged-input cases).
class PlainDecoder {
public:
  // The expanded size, or -1 when the stream does not fit the output.
  long expand(std::span<const std::uint8_t> input) {
    input_ = input;
    position_ = 0;
    bits_ = 0;
    bitcount_ = 0;
    ok_ = true;
    pending_ = false;
    last_ = 0;
    written_ = 0;
    codes_ = 0;
    int code = read(9);
    if (code < 0)
      return -1;
    int previous = code;
    std::uint8_t firstofprevious = static_cast<std::uint8_t>(code);
    put(firstofprevious);
    int nextfree = 257, width = 9;
    while (written_ < output_.size() && ok_) {
      if (nextfree > (1 << width) - 1 && width < 12)
        ++width;
      code = read(width);
      if (code < 0)
        break;
      const int current = code < nextfree ? code : previous;
      if (current == 256) {
        nextfree = 256;
        continue;
      }
      // The string of current backwards, its first character last.
      int depth = 0;
      int walk = current;
      while (walk >= 256) {
        stack_[depth++] = last_character_[walk];
        walk = prefix_[walk];
      }
      const auto first = static_cast<std::uint8_t>(walk);
      put(first);
      while (depth > 0)
        put(stack_[--depth]);
      if (code >= nextfree)
        put(firstofprevious);
      if (nextfree < 4096) {
        prefix_[nextfree] = previous;
        last_character_[nextfree] = first;
        ++nextfree;
      }
      previous = code;
      firstofprevious = first;
    }
    return ok_ ? static_cast<long>(written_) : -1;
  }

  const std::uint8_t* output() const { return output_.data(); }
  // Codes read by the last expansion.
  std::size_t codes() const { return codes_; }

private:
  // A bit buffer topped up a byte at a time.
  int read(int width) {
    while (bitcount_ < width) {
      if (position_ == input_.size())
        return -1;
      bits_ |= static_cast<std::uint32_t>(input_[position_++]) << bitcount_;
      bitcount_ += 8;
    }
    const int code = static_cast<int>(bits_ & ((1u << width) - 1));
    bits_ >>= width;
    bitcount_ -= width;
    ++codes_;
    return code;
  }

  void put(std::uint8_t character) {
    if (pending_) {
      pending_ = false;
      if (character == 0)
        write(0x90);
      for (int n = 1; n < character; ++n)
        write(last_);
    } else if (character == 0x90) {
      pending_ = true;
    } else {
      write(character);
      last_ = character;
    }
  }

  void write(std::uint8_t byte) {
    if (written_ == output_.size())
      ok_ = false;
    else
      output_[written_++] = byte;
  }

  std::span<const std::uint8_t> input_;
  std::size_t position_ = 0;
  std::uint32_t bits_ = 0;
  int bitcount_ = 0;
  std::size_t codes_ = 0;
  std::array<int, 4096> prefix_{};
  std::array<std::uint8_t, 4096> last_character_{};
  std::array<std::uint8_t, 4096> stack_{};
  std::array<std::uint8_t, 65536> output_{};
  std::size_t written_ = 0;
  bool pending_ = false;
  bool ok_ = true;
  std::uint8_t last_ = 0;
};

// Items like the compressed ones of a game file, which barely compress
// (about 1.5 characters of the first stage per code): picture data that is
// mostly varied bytes, some of them common, with the odd run, in sizes from
// a few dozen bytes to 16 KiB.
struct ItemMix {
  std::vector<fixtures::Bytes> items;
  std::vector<fixtures::Bytes> streams;
  std::vector<com::UniqueBstr> bytestrings;
  std::size_t bytes = 0;
  std::size_t codes = 0;
  std::size_t characters = 0;
};

fixtures::Bytes mixitem(std::mt19937& engine, std::size_t size) {
  std::uniform_int_distribution<int> kind(0, 99);
  std::uniform_int_distribution<int> anybyte(0, 255);
  std::uniform_int_distribution<int> common(0, 7);
  std::uniform_int_distribution<int> runlength(4, 40);
  fixtures::Bytes bytes;
  while (bytes.size() < size) {
    const int k = kind(engine);
    if (k < 2)
      bytes.insert(bytes.end(), runlength(engine), static_cast<std::uint8_t>(common(engine) * 0x11));
    else if (k < 63)
      bytes.push_back(static_cast<std::uint8_t>(common(engine) * 0x11));
    else
      bytes.push_back(static_cast<std::uint8_t>(anybyte(engine)));
  }
  bytes.resize(size);
  return bytes;
}

const ItemMix& itemmix() {
  static const ItemMix mix = [] {
    ItemMix built;
    std::mt19937 engine(28);
    std::uniform_real_distribution<double> logsize(std::log(32.0), std::log(16384.0));
    auto plain = std::make_unique<PlainDecoder>();
    for (int i = 0; i < 553; ++i) {
      auto item = mixitem(engine, static_cast<std::size_t>(std::exp(logsize(engine))));
      auto stream = fixtures::lzwcompress(item);
      // The plain decoder must read the mix exactly, or the comparison means nothing.
      const long size = plain->expand(stream);
      if (size != static_cast<long>(item.size()) || !std::equal(item.begin(), item.end(), plain->output())) {
        std::fprintf(stderr, "lzw_bench: the plain decoder misreads item %d\n", i);
        std::abort();
      }
      built.bytes += item.size();
      built.codes += plain->codes();
      built.characters += fixtures::rle90encode(item).size();
      built.bytestrings.emplace_back(com::bstrfrombytes(stream));
      built.items.push_back(std::move(item));
      built.streams.push_back(std::move(stream));
    }
    return built;
  }();
  return mix;
}

// Runs the real expansion and the plain decoder over the whole mix in each
// iteration; the reported time is the real one's, x_plain how many times the
// plain decoder's time it takes.
template <typename Real> void besideplain(benchmark::State& state, Real real) {
  using clock = std::chrono::steady_clock;
  const ItemMix& mix = itemmix();
  auto plain = std::make_unique<PlainDecoder>();
  double realseconds = 0, plainseconds = 0;
  for (auto _ : state) {
    const auto start = clock::now();
    for (std::size_t i = 0; i < mix.streams.size(); ++i)
      real(i);
    const auto middle = clock::now();
    for (const auto& stream : mix.streams)
      benchmark::DoNotOptimize(plain->expand(stream));
    benchmark::ClobberMemory();
    const auto end = clock::now();
    const double seconds = std::chrono::duration<double>(middle - start).count();
    realseconds += seconds;
    plainseconds += std::chrono::duration<double>(end - middle).count();
    state.SetIterationTime(seconds);
  }
  const double codes = static_cast<double>(mix.codes) * static_cast<double>(state.iterations());
  state.counters["ns_per_code"] = 1e9 * realseconds / codes;
  state.counters["plain_ns_per_code"] = 1e9 * plainseconds / codes;
  state.counters["x_plain"] = plainseconds > 0 ? realseconds / plainseconds : 0;
  state.counters["codes"] = static_cast<double>(mix.codes);
  state.counters["characters_per_code"] =
      static_cast<double>(mix.characters) / static_cast<double>(mix.codes);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * mix.bytes));
}

// Every item of the mix through the codec's own call, result string included.
void BM_LzwDecodeItemMix(benchmark::State& state) {
  auto* object = new tobble::TobbleLzw;
  ITobbleLzw* lzw = nullptr;
  object->QueryInterface(IID_ITobbleLzw, reinterpret_cast<void**>(&lzw));
  const ItemMix& mix = itemmix();
  besideplain(state, [&](std::size_t i) {
    VARIANT result;
    if (lzw->Decode(mix.bytestrings[i].get(), &result) != S_OK)
      std::abort();
    VariantClear(&result);
  });
  lzw->Release();
}

// The same expansions without the result strings.
void BM_LzwExpandItemMix(benchmark::State& state) {
  auto decoder = std::make_unique<tobble::LzwDecoder>();
  const ItemMix& mix = itemmix();
  besideplain(state, [&](std::size_t i) {
    if (!decoder->expand(mix.streams[i]))
      std::abort();
    benchmark::DoNotOptimize(decoder->output().data());
  });
}

} // namespace

BENCHMARK(BM_LzwExpandTenKilobyteItem);
BENCHMARK(BM_LzwExpandLongestStrings);
BENCHMARK(BM_LzwDecodeItemMix)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LzwExpandItemMix)->UseManualTime()->Unit(benchmark::kMillisecond);
