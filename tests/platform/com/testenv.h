#pragma once
// A private registry file and other scopes for the COM tests.

#include "tests/fixtures/tempfolder.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace comtest {

// Points ORVEL_REGISTRY at a file in a fresh folder and restores the old value.
class ScopedRegistry {
public:
  ScopedRegistry() : file_(folder_.file("registry.reg")) {
    if (const char* old = std::getenv("ORVEL_REGISTRY"))
      old_ = old;
    setenv("ORVEL_REGISTRY", file_.c_str(), 1);
  }
  ~ScopedRegistry() {
    if (old_)
      setenv("ORVEL_REGISTRY", old_->c_str(), 1);
    else
      unsetenv("ORVEL_REGISTRY");
  }
  ScopedRegistry(const ScopedRegistry&) = delete;
  ScopedRegistry& operator=(const ScopedRegistry&) = delete;
  const std::string& file() const { return file_; }
  const fixtures::TempFolder& folder() const { return folder_; }

private:
  fixtures::TempFolder folder_;
  std::string file_;
  std::optional<std::string> old_;
};

// While alive, files of this process cannot grow (writes fail with EFBIG), even for root.
class NoFileGrowth {
public:
  NoFileGrowth() {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldsignal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = old_;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~NoFileGrowth() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldsignal_);
  }
  NoFileGrowth(const NoFileGrowth&) = delete;
  NoFileGrowth& operator=(const NoFileGrowth&) = delete;

private:
  rlimit old_{};
  void (*oldsignal_)(int) = SIG_DFL;
};

// The folder with the built program, libraries and regsvr: $ORVEL_BIN_DIR, else
// the folder of the running test (the build puts both in one place).
inline std::string bindir() {
  if (const char* bin = std::getenv("ORVEL_BIN_DIR"); bin && *bin)
    return bin;
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().string();
}

inline std::string readfile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void writefile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

} // namespace comtest
