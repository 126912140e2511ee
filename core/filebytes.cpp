#include "core/filebytes.h"

#include "core/failures.h"

#include "platform/com/atomicfile.h"

#include <fstream>
#include <iterator>

namespace core {

ItemBytes readwholefile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw FileFailure("cannot open " + path);
  ItemBytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad())
    throw FileFailure("cannot read " + path);
  return bytes;
}

void writewholefile(const std::string& path, const ItemBytes& bytes) {
  std::string error;
  if (!com::writefileatomically(path, bytes.data(), bytes.size(), &error))
    throw FileFailure("cannot write " + path + (error.empty() ? "" : ": " + error));
}

} // namespace core
