#pragma once

#include "core/startup.h"
#include "core/tobbleif.h"
#include "tests/fixtures/tempfolder.h"

#include <cstdlib>
#include <filesystem>
#include <string>

// A temporary registry for the codec library: empty, or with the built
// ORVEL_Addon_Tobble.so (or a copy of it) registered by the built regsvr.
class CodecRegistry {
public:
  CodecRegistry() {
    const char* previous = std::getenv("ORVEL_REGISTRY");
    previous_ = previous ? previous : "";
    hadprevious_ = previous != nullptr;
    setenv("ORVEL_REGISTRY", folder.file("registry.reg").c_str(), 1);
    core::releasehelpers();
  }
  ~CodecRegistry() {
    core::releasehelpers();
    if (hadprevious_)
      setenv("ORVEL_REGISTRY", previous_.c_str(), 1);
    else
      unsetenv("ORVEL_REGISTRY");
  }

  // The folder of the built program and library; the test programs are
  // built into the same folder.
  static std::string bindir() {
    const char* dir = std::getenv("ORVEL_BIN_DIR");
    return dir ? dir : core::apppath();
  }

  // Registers library through regsvr; true on success.
  bool registerlibrary(const std::string& library) {
    // A copy of the library elsewhere finds the runtime libraries through the path.
    const std::string command = "LD_LIBRARY_PATH='" + bindir() + "' '" + bindir() + "/regsvr' '" + library + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
  }
  bool registerbuilt() { return registerlibrary(bindir() + "/ORVEL_Addon_Tobble.so"); }

  fixtures::TempFolder folder;

private:
  std::string previous_;
  bool hadprevious_ = false;
};

#define SKIP_WITHOUT_BUILT_CODEC()                                                                       \
  do {                                                                                                   \
    if (!std::filesystem::exists(CodecRegistry::bindir() + "/ORVEL_Addon_Tobble.so") ||                 \
        !std::filesystem::exists(CodecRegistry::bindir() + "/regsvr"))                                  \
      GTEST_SKIP() << "needs the built codec library and regsvr (ORVEL_BIN_DIR)";                       \
  } while (false)
