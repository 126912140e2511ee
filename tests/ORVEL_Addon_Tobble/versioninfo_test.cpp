/*
 * Looks up version values and resource strings by name or number, then searches the built library
 * for the same version block. Unknown names and numbers give an empty string.
 */
#include "ORVEL_Addon_Tobble/versioninfo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

TEST(VersionInfo, CarriesTheVersionNamesAndSelfRegisteringMark) {
  EXPECT_EQ(tobble::versionvalue("FileVersion"), "1, 0, 0, 1");
  EXPECT_EQ(tobble::versionvalue("ProductVersion"), "1, 0, 0, 1");
  EXPECT_EQ(tobble::versionvalue("FileDescription"), "ORVEL_Addon_Tobble Module");
  EXPECT_EQ(tobble::versionvalue("ProductName"), "ORVEL_Addon_Tobble Module");
  EXPECT_EQ(tobble::versionvalue("InternalName"), "ORVEL_Addon_Tobble");
  EXPECT_EQ(tobble::versionvalue("OriginalFilename"), "ORVEL_Addon_Tobble.DLL");
  // Searched in the raw block because the value is empty, and versionvalue gives "" for a missing
  // name too.
  EXPECT_NE(tobble::versionblock().find("OLESelfRegister=\n"), std::string_view::npos);
  EXPECT_EQ(tobble::versionvalue("Missing"), "");
  EXPECT_EQ(tobble::loadstring(100), "ORVEL_Addon_Tobble");
  EXPECT_EQ(tobble::loadstring(101), "");
}

TEST(VersionInfo, StandsInTheBuiltLibraryFile) {
  const char* bindir = std::getenv("ORVEL_BIN_DIR");
  // Must stop here when the variable is unset, since a string cannot be built from a null pointer.
  ASSERT_NE(bindir, nullptr);
  std::ifstream file(std::string(bindir) + "/ORVEL_Addon_Tobble.so", std::ios::binary);
  ASSERT_TRUE(file);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(bytes.find(std::string(tobble::versionblock())), std::string::npos);
  EXPECT_NE(bytes.find(".orvel_version"), std::string::npos);
}
