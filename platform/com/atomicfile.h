#pragma once
// Whole-file writes that never leave a half-written target: the data goes to a
// temporary file beside the target, is flushed to disk and renamed over it.
// Qt-free, so the registry, the codec library and the data code can all use it.

#include <cstddef>
#include <cstdint>
#include <string>

namespace com {

class AtomicFile {
public:
  explicit AtomicFile(std::string path);
  ~AtomicFile(); // discards an uncommitted temporary file
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Creates the temporary file; false (see error()) when it cannot.
  bool open();
  // Appends bytes; false on a write failure (the target stays untouched).
  bool write(const void* data, std::size_t size);
  // Sizes the temporary file to exactly size bytes and maps it for writing;
  // nullptr on failure. The view is flushed and unmapped by commit().
  std::uint8_t* mapview(std::size_t size);
  // Flushes, closes and renames over the target; false when any step failed.
  bool commit();
  // The two halves of commit() for files made durable together
  // (AtomicFileGroup): close() writes back a mapped view and closes the
  // temporary file without waiting for the disk; replace() renames it over
  // the target without syncing the folder. A failure discards the temporary file.
  bool close();
  bool replace();
  // Removes the temporary file; the target stays as it was.
  void discard();

  const std::string& path() const { return path_; }
  const std::string& error() const { return error_; }
  // The errno of the failed step, 0 when none failed.
  int errorcode() const { return errorcode_; }
  // The file actually replaced (a symbolic link's destination).
  const std::string& target() const { return target_; }

private:
  bool fail(const std::string& what);
  bool finish(bool flush);
  std::string path_;
  std::string target_;
  std::string temp_;
  std::string error_;
  int fd_ = -1;
  int errorcode_ = 0;
  void* view_ = nullptr;
  std::size_t viewsize_ = 0;
  bool failed_ = false;
};

// Writes the whole file in one step; on failure the target is unchanged and
// error (when given) says why.
bool writefileatomically(const std::string& path, const void* data, std::size_t size,
                         std::string* error = nullptr);

} // namespace com
