#pragma once
// Many whole-file writes made durable together: one flush of the disk for the
// lot instead of one per file, and still no target ever half written.

#include "platform/com/atomicfile.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace com {

class AtomicFileGroup {
public:
  AtomicFileGroup() = default;
  ~AtomicFileGroup(); // discards the temporary files of an uncommitted group
  AtomicFileGroup(const AtomicFileGroup&) = delete;
  AtomicFileGroup& operator=(const AtomicFileGroup&) = delete;

  // Writes the data to a temporary file beside path, without waiting for the
  // disk; false (see error()) when it cannot, and no target has changed.
  bool add(const std::string& path, const void* data, std::size_t size);
  // Flushes every file system the files are on once, renames every temporary
  // file over its target, then makes the renames durable folder by folder.
  // False when a step failed: targets not yet renamed keep their old contents.
  bool commit();
  // Drops every temporary file not yet committed.
  void discard();

  std::size_t size() const { return files_.size(); }
  const std::string& error() const { return error_; }
  int errorcode() const { return errorcode_; }

private:
  bool fail(const AtomicFile& file);
  bool fail(const std::string& what, const std::string& path);

  std::vector<std::unique_ptr<AtomicFile>> files_;
  std::string error_;
  int errorcode_ = 0;
};

} // namespace com
