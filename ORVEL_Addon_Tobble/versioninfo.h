#pragma once
// What a Windows build carries as its version resource and string table,
// kept as plain text in the library file's own section ".orvel_version", so
// tools read it without loading the library:
//   objdump -s -j .orvel_version ORVEL_Addon_Tobble.so

#include <string_view>

namespace tobble {

// The whole block: one "name=value" line per entry.
std::string_view versionblock();

// One entry of the block ("FileVersion", "ProductName", ...); empty when absent.
std::string_view versionvalue(std::string_view name);

// The string table: entry 100 is the project name; others are empty.
std::string_view loadstring(int id);

} // namespace tobble
