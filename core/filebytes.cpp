#include "core/filebytes.h"

#include "core/failures.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
  std::string temp = path + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0)
    throw FileFailure("cannot write " + path);
  std::size_t done = 0;
  bool ok = true;
  while (ok && done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written > 0)
      done += static_cast<std::size_t>(written);
    else
      ok = false;
  }
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) {
    // mkstemp makes the file private; a saved file gets the usual mode.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(temp.c_str(), 0666 & ~mask);
    ok = std::rename(temp.c_str(), path.c_str()) == 0;
  }
  if (!ok) {
    std::remove(temp.c_str());
    throw FileFailure("cannot write " + path);
  }
}

} // namespace core
