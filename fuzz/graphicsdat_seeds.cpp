// Writes the seeds of the graphics.dat fuzz target into a folder: valid files
// of 563 items whose tables hold names and varied bytes, item 560 compressed,
// so that mutations reach the expansion and the table decoders together; one
// has the item 560 of a damaged copy, whose expansion is 4 bytes longer than
// its size word says.
// Each seed is the target's input: a zero byte (take the rest as the file)
// and the file.
//
//   graphicsdat_seeds FOLDER

#include "tests/fixtures/graphicsdat.h"
#include "tests/fixtures/lzwencoder.h"
#include "tests/fixtures/tableitems.h"

#include <filesystem>
#include <iostream>
#include <random>
#include <string>

namespace {

using fixtures::DatBytes;

DatBytes randombytes(std::mt19937& random, std::size_t length) {
  DatBytes bytes(length);
  for (std::uint8_t& b : bytes)
    b = static_cast<std::uint8_t>(random());
  return bytes;
}

// count names of item 556, bit 7 on each last byte, then unfinished bytes.
DatBytes typenames(int count, const std::string& unfinished) {
  DatBytes bytes;
  for (int n = 0; n < count; ++n) {
    const std::string name = n % 7 == 3 ? std::string() : "ITEM " + std::to_string(n);
    if (name.empty())
      bytes.push_back(0x80);
    for (std::size_t k = 0; k < name.size(); ++k)
      bytes.push_back(static_cast<std::uint8_t>(name[k]) | (k + 1 == name.size() ? 0x80 : 0));
  }
  bytes.insert(bytes.end(), unfinished.begin(), unfinished.end());
  return bytes;
}

// Item 560 of length bytes (1256 or more): random fields, 44 attack names in
// the 300-byte name block at offset 372.
DatBytes attacktable(std::mt19937& random, std::size_t length) {
  DatBytes bytes = randombytes(random, length);
  std::fill(bytes.begin() + 372, bytes.begin() + 672, 0);
  std::size_t at = 372;
  for (int k = 0; k < 44; ++k, ++at)
    for (char c : "HIT" + std::to_string(k))
      bytes[at++] = static_cast<std::uint8_t>(c);
  return bytes;
}

fixtures::DatItem compressed(const DatBytes& bytes) {
  const DatBytes stream = fixtures::lzwcompress(bytes);
  if (stream.size() == bytes.size())
    return fixtures::plainitem(bytes); // sizes that agree would say "not compressed"
  return fixtures::compresseditem(stream, static_cast<std::int32_t>(bytes.size()));
}

struct Seed {
  const char* name;
  int typenames;
  std::string unfinished; // behind item 556's names
  std::size_t attacks;    // length of item 560; 0 for the damaged one
  std::size_t buttons;    // length of item 561
};

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: graphicsdat_seeds FOLDER\n";
    return 2;
  }
  // The folder is the seeds' own: written anew, so that no old seed stays.
  const std::filesystem::path folder = argv[1];
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const Seed seeds[] = {
      {"full", 200, "", 1256, 2052},
      {"short-names-and-tails", 150, "TAIL", 1356, 2004},
      {"split-attack-names", 200, "", 0, 2052},
  };
  std::mt19937 random(27);
  for (const Seed& seed : seeds) {
    fixtures::GraphicsDat dat = fixtures::plaindat(563);
    dat.items[556] = fixtures::plainitem(typenames(seed.typenames, seed.unfinished));
    dat.items[558] = fixtures::plainitem(randombytes(random, 4720));
    dat.items[559] = fixtures::plainitem(randombytes(random, 3086));
    dat.items[560] = seed.attacks != 0
                         ? compressed(attacktable(random, seed.attacks))
                         : fixtures::compresseditem(fixtures::lzwcompress(fixtures::splitnames560().bytes),
                                                    fixtures::SplitNames560::recordedsize);
    dat.items[561] = fixtures::plainitem(randombytes(random, seed.buttons));
    DatBytes input = {0}; // the rest is the file itself
    const DatBytes file = dat.bytes();
    input.insert(input.end(), file.begin(), file.end());
    fixtures::writefile(folder / seed.name, input);
  }
  return 0;
}
