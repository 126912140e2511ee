// regsvr LIBRARY registers a library's classes, regsvr -u LIBRARY removes them.

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/com/registry.h"
#include "platform/com/types.h"

namespace {

using ServerFunction = HRESULT (*)();

const char* meaning(HRESULT hr) {
  switch (hr) {
  case REGDB_E_READREGDB:
    return "the registry cannot be read or is damaged";
  case REGDB_E_WRITEREGDB:
    return "the registry cannot be written";
  case SELFREG_E_CLASS:
    return "a class could not be registered";
  case SELFREG_E_TYPELIB:
    return "the type library could not be registered";
  case E_OUTOFMEMORY:
    return "out of memory";
  default:
    return "failure";
  }
}

// Wrong arguments give exit code 2; failures to load the library or run its entry point give 1.
int usage() {
  std::fprintf(stderr, "usage: regsvr [-u] LIBRARY\n");
  return 2;
}

// dlopen searches the library path for a bare name; the argument means a file.
std::string absolute(const std::string& path) {
  // realpath allocates the result when given no buffer, so it must be freed after copying.
  if (char* full = realpath(path.c_str(), nullptr)) {
    std::string result = full;
    std::free(full);
    return result;
  }
  // Reached when the path cannot be resolved, for example because the file is missing. It is still
  // made absolute, so that dlopen does not search for it and the error message shows the full
  // path.
  if (!path.empty() && path[0] == '/')
    return path;
  char cwd[PATH_MAX];
  if (!getcwd(cwd, sizeof cwd))
    return path;
  return std::string(cwd) + "/" + path;
}

} // namespace

int main(int argc, char** argv) {
  bool unregister = false;
  std::string library;
  // The switch may stand before or after the library; a second library name is an error.
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "-u" || arg == "/u")
      unregister = true;
    else if (library.empty())
      library = arg;
    else
      return usage();
  }
  if (library.empty())
    return usage();

  const std::string path = absolute(library);
  const char* entry = unregister ? "DllUnregisterServer" : "DllRegisterServer";
  // RTLD_NOW resolves all the library's functions at once, so a missing one is reported here and
  // not in the middle of registration.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::fprintf(stderr, "regsvr: cannot load %s: %s\n", path.c_str(), dlerror());
    return 1;
  }
  auto function = reinterpret_cast<ServerFunction>(dlsym(handle, entry));
  if (!function) {
    std::fprintf(stderr, "regsvr: %s has no entry point %s\n", path.c_str(), entry);
    dlclose(handle);
    return 1;
  }
  // The entry point must have returned, and its result must be printed, before dlclose may unload
  // the code.
  HRESULT hr = function();
  if (FAILED(hr)) {
    std::fprintf(stderr, "regsvr: %s in %s failed with 0x%08X (%s; registry %s)\n", entry, path.c_str(),
                 static_cast<unsigned>(hr), meaning(hr), com::Registry::path().c_str());
    dlclose(handle);
    return 1;
  }
  std::printf("regsvr: %s in %s succeeded (registry %s)\n", entry, path.c_str(),
              com::Registry::path().c_str());
  dlclose(handle);
  return 0;
}
