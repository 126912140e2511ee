/*
 * Runs the start-up steps in a fixed order. A failed codec check ends the run with 1 before the
 * folder is resolved or a window appears; after it the folder is cached, the window callback runs
 * if there is one, and the object names are filled last.
 */
#include "core/startup.h"

#include "core/objectnames.h"
#include "core/tobbleif.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

namespace core {

namespace {
// The log is switched off for good; the code stays for a debugging build.
constexpr bool debugflag = false;

std::string programfolder() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  // When the link cannot be read, the working directory stands in. Passing the error object keeps
  // that call from throwing too, so a second failure gives an empty path.
  if (error)
    return std::filesystem::current_path(error).string();
  return exe.parent_path().string();
}
} // namespace

const std::string& apppath() {
  static const std::string path = programfolder();
  return path;
}

namespace {
std::unique_ptr<std::ofstream>& debugfile() {
  static std::unique_ptr<std::ofstream> file;
  return file;
}
} // namespace

void opendebuglog() {
  if (debugflag)
    debugfile() = std::make_unique<std::ofstream>(apppath() + "/debug.txt", std::ios::trunc);
}

void debuglog(const std::string& text) {
  if (debugflag && debugfile())
    *debugfile() << text << '\n';
}

void closedebuglog() {
  if (debugflag)
    debugfile().reset();
}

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
