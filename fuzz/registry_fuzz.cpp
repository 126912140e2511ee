// Any registry file parses or is refused cleanly; what parses writes out as
// text that parses to the same text again.
#include "platform/com/registry.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  try {
    const std::string once = com::RegistryTree::parse(input).text();
    if (com::RegistryTree::parse(once).text() != once)
      std::abort();
  } catch (const com::RegistryError&) {
  }
  return 0;
}
