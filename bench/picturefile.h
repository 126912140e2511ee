#pragma once
// A full-size synthetic graphics.dat whose picture items (those dm.map types
// "IMG1") hold real IMG1 pictures of the sizes a real file has, and a
// temporary registry with the built codec library, for the benchmarks that
// open such a file and draw from it.

#include "core/img1encoder.h"
#include "core/mapfile.h"
#include "core/startup.h"
#include "tests/fixtures/graphicsdat.h"
#include "tests/fixtures/lzwencoder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace picturebench {

constexpr int ceilingitem = 76; // 224 x 66, drawn at 0, 0
constexpr int flooritem = 75;   // 224 x 70, drawn at 0, 132 (200 %)
constexpr int firstsprite = 100;
constexpr int spritecount = 20;

// Pictures with runs and lines repeated with changes, as game art has them:
// up to changes - 1 pixels change from one line to the next.
inline std::vector<std::uint8_t> picture(std::mt19937& random, int width, int height, int changes = 3) {
  std::vector<std::uint8_t> line(static_cast<std::size_t>(width));
  std::vector<std::uint8_t> pixels;
  for (std::size_t x = 0; x < line.size();) {
    const std::size_t run = std::min<std::size_t>(line.size() - x, 2 + random() % 9);
    std::fill_n(line.begin() + static_cast<std::ptrdiff_t>(x), run, static_cast<std::uint8_t>(random() % 6));
    x += run;
  }
  for (int y = 0; y < height; ++y) {
    for (int change = static_cast<int>(random() % static_cast<unsigned>(changes)); change > 0; --change)
      line[random() % line.size()] = static_cast<std::uint8_t>(random() % 6);
    pixels.insert(pixels.end(), line.begin(), line.end());
  }
  return pixels;
}

inline std::pair<int, int> picturesize(int item, std::mt19937& random) {
  if (item == ceilingitem)
    return {224, 66};
  if (item == flooritem)
    return {224, 70};
  if (item >= firstsprite && item < firstsprite + spritecount)
    return {48, 40};
  if (item < 10) // title, menus, full screens
    return {320, 200};
  static const std::pair<int, int> common[] = {{16, 16}, {32, 29}, {32, 32}, {48, 32},
                                               {64, 48}, {96, 64}, {112, 72}};
  return common[random() % std::size(common)];
}

// Reads the dm.map beside the program; false when it is missing.
inline bool readmap() {
  core::themapfile().File = core::apppath() + "/dm.map";
  try {
    core::themapfile().read();
  } catch (...) {
    return false;
  }
  return core::themapfile().itemcount() > 0;
}

// The five data tables at the lengths of a real file, in forms that decode:
// item 556 200 empty names, the others zero-filled.
inline bool settable(fixtures::DatBytes& bytes, int item) {
  static const struct {
    int item;
    std::size_t length;
    std::uint8_t fill;
  } tables[] = {{556, 200, 0x80}, {558, 4720, 0}, {559, 3086, 0}, {560, 1256, 0}, {561, 2052, 0}};
  for (const auto& table : tables)
    if (table.item == item) {
      bytes.assign(table.length, table.fill);
      return true;
    }
  return false;
}

// 563 items: the picture items encoded at the real sizes, with up to
// changes(width) - 1 pixels changing from line to line, the tables that
// decode, the others bytes of real sizes; compressed(i, bytes, stream) tells
// which items are stored compressed.
template <typename Changes, typename Compressed>
fixtures::GraphicsDat builddat(Changes changes, Compressed compressed) {
  std::mt19937 random(563);
  fixtures::GraphicsDat dat;
  for (int i = 0; i < 563; ++i) {
    fixtures::DatBytes bytes;
    if (core::themapfile().gettype(i) == core::mapfile::picturetype) {
      const auto [width, height] = picturesize(i, random);
      bytes = core::encode_img1(picture(random, width, height, changes(width)), width, height);
    } else if (!settable(bytes, i)) {
      bytes.assign(200 + (i * 37) % 600, static_cast<std::uint8_t>(i));
    }
    const fixtures::DatBytes stream = fixtures::lzwcompress(bytes);
    dat.items.push_back(compressed(i, bytes, stream)
                            ? fixtures::compresseditem(stream, static_cast<std::int32_t>(bytes.size()))
                            : fixtures::plainitem(bytes));
  }
  return dat;
}

// As in the game's files, every item that compression shortens is stored
// compressed.
inline fixtures::GraphicsDat picturedat() {
  return builddat([](int) { return 3; },
                  [](int, const fixtures::DatBytes& bytes, const fixtures::DatBytes& stream) {
                    return stream.size() < bytes.size();
                  });
}

// 563 items in the proportions of a game file: the pictures in detail, and
// about half of the items stored compressed, half of those under 1 KB once
// expanded (two in three of the items of 1 KB and more, one in three of the
// others).
inline fixtures::GraphicsDat realproportionsdat() {
  return builddat([](int width) { return 3 + width / 4; },
                  [](int i, const fixtures::DatBytes& bytes, const fixtures::DatBytes& stream) {
                    return (bytes.size() >= 1024) == (i % 3 != 0) && stream.size() != bytes.size();
                  });
}

inline std::string benchfile(const char* name) {
  return (std::filesystem::temp_directory_path() / ("orvel-bench-" + std::to_string(::getpid()) + name))
      .string();
}

// The built codec library registered in a registry file of its own while
// this lives.
class CodecRegistration {
public:
  CodecRegistration() : registry_(benchfile("-registry.reg")) {
    setenv("ORVEL_REGISTRY", registry_.c_str(), 1);
    const std::string command =
        "'" + core::apppath() + "/regsvr' '" + core::apppath() + "/ORVEL_Addon_Tobble.so' >/dev/null 2>&1";
    ok_ = std::system(command.c_str()) == 0;
  }
  ~CodecRegistration() {
    std::filesystem::remove(registry_);
    std::filesystem::remove(registry_ + ".lock"); // left by the registry's writers
  }
  bool ok() const { return ok_; }

private:
  std::string registry_;
  bool ok_ = false;
};

} // namespace picturebench
