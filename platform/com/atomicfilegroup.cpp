#include "platform/com/atomicfilegroup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

namespace com {

namespace {

std::string folderof(const std::string& target) {
  const std::string::size_type slash = target.find_last_of('/');
  return slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
}

// An open descriptor of the folder, closed when it goes.
class Folder {
public:
  explicit Folder(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~Folder() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  int fd() const { return fd_; }

private:
  int fd_;
};

// Closes the descriptors on a thread of its own.
void releaselater(std::vector<int> descriptors) {
  if (descriptors.empty())
    return;
  try {
    std::thread([descriptors = std::move(descriptors)] {
      for (int fd : descriptors)
        ::close(fd);
    }).detach();
  } catch (const std::system_error&) {
    for (int fd : descriptors)
      ::close(fd);
  }
}

} // namespace

AtomicFileGroup::~AtomicFileGroup() {
  discard();
}

bool AtomicFileGroup::fail(const AtomicFile& file) {
  error_ = file.error();
  errorcode_ = file.errorcode();
  return false;
}

bool AtomicFileGroup::fail(const std::string& what, const std::string& path) {
  errorcode_ = errno;
  error_ = what + " \"" + path + "\": " + std::strerror(errorcode_);
  return false;
}

bool AtomicFileGroup::add(const std::string& path, const void* data, std::size_t size) {
  auto file = std::make_unique<AtomicFile>(path);
  if (!file->open() || !file->write(data, size) || !file->close())
    return fail(*file);
  files_.push_back(std::move(file));
  return true;
}

bool AtomicFileGroup::commit() {
  std::set<std::string> folders;
  for (const auto& file : files_)
    folders.insert(folderof(file->target()));

  // The contents first, once per file system: a rename must never point a
  // target at data that is not yet on the disk.
  std::set<dev_t> flushed;
  for (const std::string& folder : folders) {
    struct stat st {};
    if (stat(folder.c_str(), &st) != 0)
      return fail("cannot find the folder", folder);
    if (!flushed.insert(st.st_dev).second)
      continue;
    Folder opened(folder);
    if (opened.fd() < 0 || syncfs(opened.fd()) != 0)
      return fail("cannot flush the folder", folder);
  }

  // Freeing the blocks of the replaced files is slow on disks that discard
  // freed blocks at once; the old files are held open over the renames and
  // let go afterwards, away from the caller.
  std::vector<int> oldfiles;
  for (auto& file : files_) {
    const int old = ::open(file->target().c_str(), O_PATH | O_CLOEXEC);
    if (old >= 0)
      oldfiles.push_back(old);
    if (!file->replace()) {
      const bool failed = fail(*file);
      discard();
      releaselater(std::move(oldfiles));
      return failed;
    }
  }
  files_.clear();

  bool durable = true;
  for (const std::string& folder : folders) {
    Folder opened(folder);
    if (opened.fd() < 0 || fsync(opened.fd()) != 0)
      durable = fail("cannot flush the folder", folder);
  }
  releaselater(std::move(oldfiles));
  return durable;
}

void AtomicFileGroup::discard() {
  files_.clear(); // each discards its own temporary file
}

} // namespace com
