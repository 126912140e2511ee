#pragma once

#include "core/mapfile.h"
#include "tests/fixtures/tempfolder.h"

#include <fstream>
#include <string>
#include <vector>

// The one item map of the run, typed for these tests and emptied afterwards.
class TypedMap {
public:
  TypedMap(const fixtures::TempFolder& folder, const std::vector<std::string>& types) {
    std::ofstream out(folder.file("test.map"), std::ios::binary);
    out << "header\n";
    for (std::size_t i = 0; i < types.size(); ++i)
      out << i << ',' << types[i] << ",-,Item," << i << '\n';
    out.close();
    core::themapfile().File = folder.file("test.map");
    core::themapfile().read();
  }
  ~TypedMap() { core::themapfile() = core::mapfile{}; }
};
