/*
 * Replaces a file by filling a temporary one in the same folder and renaming it over the target.
 * Call open first, then write or mapview, then commit; or close and later replace, which skips the
 * flush to disk. The methods share the descriptor, the view, the temporary name and a failed flag
 * that stops further writing. Whatever was not renamed is removed by discard, at the latest in the
 * destructor.
 */
#include "platform/com/atomicfile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace com {

namespace {

// Writes beside the real file when the target is a symbolic link, so the link survives.
std::string resolvedtarget(const std::string& path) {
  char resolved[PATH_MAX];
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && realpath(path.c_str(), resolved))
    return resolved;
  return path;
}

// Read without umask(2), which would change the mask for every thread meanwhile.
mode_t processumask() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  // This mask stands when the status file cannot be opened or has no Umask line.
  mode_t mask = 022;
  if (!status)
    return mask;
  char line[256];
  while (std::fgets(line, sizeof line, status)) {
    unsigned value;
    if (std::sscanf(line, "Umask: %o", &value) == 1) {
      mask = static_cast<mode_t>(value);
      break;
    }
  }
  std::fclose(status);
  return mask;
}

// Makes the rename itself durable.
void syncfolder(const std::string& target) {
  std::string::size_type slash = target.find_last_of('/');
  // "a.txt" gives ".", "/a.txt" gives "/" and "/d/a.txt" gives "/d".
  std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A failure is ignored, because the rename has already taken place.
  if (fd >= 0) {
    fsync(fd);
    ::close(fd);
  }
}

// mkostemp creates files with mode 0600, so the mode is set separately: an existing target's bits
// are kept, and a new file under mask 022 gets 0644.
mode_t newfilemode(const std::string& target) {
  struct stat st {};
  if (stat(target.c_str(), &st) == 0)
    return st.st_mode & 07777;
  return 0666 & ~processumask();
}

} // namespace

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)) {}

AtomicFile::~AtomicFile() {
  discard();
}

// Reads errno, so it must be called before anything else can change it. The false result lets
// callers return it directly.
bool AtomicFile::fail(const std::string& what) {
  errorcode_ = errno;
  error_ = what + " \"" + path_ + "\": " + std::strerror(errno);
  failed_ = true;
  return false;
}

bool AtomicFile::open() {
  discard();
  failed_ = false;
  errorcode_ = 0;
  error_.clear();
  if (path_.empty()) {
    errno = ENOENT;
    return fail("cannot create");
  }
  target_ = resolvedtarget(path_);
  // Renaming over a file needs only the folder's permission: a file the user
  // may not write would be replaced all the same.
  struct stat st {};
  // The mode bits are tested as well because access lets root write a file that has no write bit.
  if (stat(target_.c_str(), &st) == 0 && ((st.st_mode & 0222) == 0 || access(target_.c_str(), W_OK) != 0)) {
    errno = EACCES;
    return fail("may not write");
  }
  // rename cannot cross file systems, so the temporary file goes into the target's folder:
  // "/d/a.txt" gives "/d/", and a bare name gives the current folder.
  std::string::size_type slash = target_.find_last_of('/');
  std::string folder = slash == std::string::npos ? std::string() : target_.substr(0, slash + 1);
  // A short name, so that a target whose own name is as long as the file
  // system allows still gets its temporary file.
  std::string pattern = folder + ".orvel-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  // mkostemp replaces the X's in place and needs a writable, terminated buffer.
  buffer.push_back('\0');
  fd_ = mkostemp(buffer.data(), O_CLOEXEC);
  if (fd_ < 0)
    return fail("cannot create a temporary file for");
  temp_ = buffer.data();
  fchmod(fd_, newfilemode(target_));
  return true;
}

bool AtomicFile::write(const void* data, std::size_t size) {
  if (fd_ < 0 || failed_)
    return false;
  auto* p = static_cast<const std::uint8_t*>(data);
  while (size > 0) {
    // The system may take fewer bytes than asked: if 4 of 10 are taken, the loop goes on with the
    // other 6.
    ssize_t n = ::write(fd_, p, size);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return fail("cannot write");
    }
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

std::uint8_t* AtomicFile::mapview(std::size_t size) {
  if (fd_ < 0 || failed_ || view_)
    return nullptr;
  if (ftruncate(fd_, static_cast<off_t>(size)) != 0) {
    fail("cannot size");
    return nullptr;
  }
  if (size == 0) {
    errno = EINVAL;
    fail("cannot map an empty view of");
    return nullptr;
  }
  // Reserve the blocks now: a full disk must fail here, not raise SIGBUS when the view is written.
  if (const int error = posix_fallocate(fd_, 0, static_cast<off_t>(size)); error != 0) {
    // posix_fallocate returns its error instead of setting errno, which fail reads.
    errno = error;
    fail("cannot reserve space for");
    return nullptr;
  }
  void* view = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
  if (view == MAP_FAILED) {
    fail("cannot map");
    return nullptr;
  }
  view_ = view;
  viewsize_ = size;
  return static_cast<std::uint8_t*>(view);
}

// The data is flushed before the rename, so a crash cannot leave the target's name on unwritten
// contents.
bool AtomicFile::commit() {
  if (!finish(true) || !replace())
    return false;
  syncfolder(target_);
  return true;
}

bool AtomicFile::close() {
  return finish(false);
}

// After a failure the steps still go on, so the view and descriptor are always released; only the
// first error is kept.
bool AtomicFile::finish(bool flush) {
  if (fd_ < 0) {
    if (error_.empty())
      error_ = "nothing to commit for \"" + path_ + "\"";
    return false;
  }
  if (view_) {
    if (msync(view_, viewsize_, flush ? MS_SYNC : MS_ASYNC) != 0 && !failed_)
      fail("cannot flush");
    munmap(view_, viewsize_);
    view_ = nullptr;
  }
  if (flush && !failed_ && fsync(fd_) != 0)
    fail("cannot flush");
  if (::close(fd_) != 0 && !failed_)
    fail("cannot close");
  fd_ = -1;
  if (failed_) {
    discard();
    return false;
  }
  return true;
}

bool AtomicFile::replace() {
  // Needs a finished temporary file: an open descriptor means close has not run yet.
  if (temp_.empty() || fd_ >= 0) {
    if (error_.empty())
      error_ = "nothing to replace \"" + path_ + "\" with";
    return false;
  }
  if (std::rename(temp_.c_str(), target_.c_str()) != 0) {
    fail("cannot replace");
    discard();
    return false;
  }
  // The name now belongs to nothing, so discard must not unlink it.
  temp_.clear();
  return true;
}

// Each part is reset once released, so repeated calls do no harm.
void AtomicFile::discard() {
  if (view_) {
    munmap(view_, viewsize_);
    view_ = nullptr;
  }
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    temp_.clear();
  }
}

bool writefileatomically(const std::string& path, const void* data, std::size_t size, std::string* error) {
  AtomicFile file(path);
  // The first failing step ends the chain, and the destructor removes the leftovers.
  bool ok = file.open() && file.write(data, size) && file.commit();
  if (!ok && error)
    *error = file.error();
  return ok;
}

} // namespace com
