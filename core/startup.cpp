#include "core/startup.h"

#include "core/objectnames.h"
#include "core/tobbleif.h"

#include <filesystem>
#include <system_error>

namespace core {

namespace {
// The log is switched off for good; the code stays for a debugging build.
constexpr bool debugflag = false;

std::string programfolder() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error)
    return std::filesystem::current_path(error).string();
  return exe.parent_path().string();
}
} // namespace

const std::string& apppath() {
  static const std::string path = programfolder();
  return path;
}

void opendebuglog() {
  if constexpr (debugflag) {
    // A debugging build would open apppath()/debug.txt here.
  }
}

void debuglog(const std::string&) {}

void closedebuglog() {}

int Main(const std::function<void()>& showmainwindow) {
  if (!checkhelpers())
    return 1;
  apppath();
  opendebuglog();
  debuglog("debug file initialized");
  if (showmainwindow)
    showmainwindow();
  initobjnames();
  return 0;
}

} // namespace core
