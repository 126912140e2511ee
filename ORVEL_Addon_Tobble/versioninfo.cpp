/*
 * Keeps the version entries as lines of text and looks them up by scanning that text. String table
 * lookups go through the same scan under names such as String100.
 */
#include "ORVEL_Addon_Tobble/versioninfo.h"

#include <string>

namespace tobble {

namespace {
// Its own section, marked used so that the linker keeps it.
__attribute__((section(".orvel_version"), used)) constexpr char block[] =
    "FileVersion=1, 0, 0, 1\n"
    "ProductVersion=1, 0, 0, 1\n"
    "FileDescription=ORVEL_Addon_Tobble Module\n"
    "ProductName=ORVEL_Addon_Tobble Module\n"
    "InternalName=ORVEL_Addon_Tobble\n"
    "OriginalFilename=ORVEL_Addon_Tobble.DLL\n"
    "OLESelfRegister=\n"
    "String100=ORVEL_Addon_Tobble\n";
} // namespace

std::string_view versionblock() {
  // Leaves out the terminating null.
  return {block, sizeof block - 1};
}

std::string_view versionvalue(std::string_view name) {
  const std::string_view text = versionblock();
  // With the equals sign in the key, "File" cannot match "FileVersion=".
  const std::string key = std::string(name) + "=";
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    const std::string_view line = text.substr(start, end - start);
    if (line.starts_with(key))
      return line.substr(key.size());
    // Every line must end in a newline: otherwise end is npos, end + 1 wraps to 0 and the scan
    // starts over.
    start = end + 1;
  }
  return {};
}

std::string_view loadstring(int id) {
  return versionvalue("String" + std::to_string(id));
}

} // namespace tobble
