/*
 * Reads files into memory and writes them out through temporary files, turning failures into
 * exceptions whose text can be shown to the user. Reads take the whole file, with or without a
 * byte limit. Writes go through com::AtomicFile for one file or com::AtomicFileGroup for a batch,
 * where the add calls come before the commit that puts the files in place. Both write paths hand
 * their error code to plainwritereason for the wording.
 */
#include "core/filebytes.h"

#include "core/failures.h"

#include "platform/com/atomicfile.h"
#include "platform/com/atomicfilegroup.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace core {

ItemBytes readwholefile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw FileFailure("cannot open " + path);
  // The extra parentheses keep this line from being parsed as a function declaration.
  ItemBytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad())
    throw FileFailure("cannot read " + path);
  return bytes;
}

namespace {
// length is empty for a file whose size the file system does not tell.
[[noreturn]] void refuselength(std::optional<std::uintmax_t> length, std::size_t maxbytes) {
  const std::string held = length ? std::to_string(*length) + " bytes" : "more bytes";
  throw RangeFailure("The file holds " + held + ", more than the item can hold (" + std::to_string(maxbytes) +
                     ").");
}
} // namespace

ItemBytes readboundedfile(const std::string& path, std::size_t maxbytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw FileFailure("cannot open " + path);
  // The size first: a huge file is refused unread.
  std::error_code error;
  const std::uintmax_t length = std::filesystem::file_size(path, error);
  if (!error && length > maxbytes)
    refuselength(length, maxbytes);
  // A device or pipe has no size: read it in steps, never beyond the bound.
  constexpr std::size_t step = 65536;
  ItemBytes bytes;
  std::size_t filled = 0;
  while (in) {
    // One byte beyond the limit is asked for, so that an overlong file shows itself: with maxbytes
    // 100 the first read wants 101, and a file of exactly 100 bytes gives a short read that ends
    // the loop. This also catches a file that grew after its size was taken.
    const std::size_t want = std::min(step, maxbytes + 1 - filled);
    bytes.resize(filled + want);
    in.read(reinterpret_cast<char*>(bytes.data() + filled), static_cast<std::streamsize>(want));
    filled += static_cast<std::size_t>(in.gcount());
    if (filled > maxbytes)
      refuselength(error ? std::nullopt : std::optional<std::uintmax_t>(filled), maxbytes);
  }
  if (in.bad())
    throw FileFailure("cannot read " + path);
  bytes.resize(filled);
  return bytes;
}

void writewholefile(const std::string& path, const ItemBytes& bytes) {
  com::AtomicFile file(path);
  // The chain stops at the first step that fails, so errorcode still belongs to that step.
  if (!file.open() || !file.write(bytes.data(), bytes.size()) || !file.commit())
    throw WriteFailure(path, plainwritereason(file.errorcode()));
}

struct FileBatch::Group {
  com::AtomicFileGroup files;
  std::string firstpath; // named when the group as a whole fails
};

FileBatch::FileBatch() : group(std::make_unique<Group>()) {}
// Group must be a complete type where unique_ptr deletes it, so the destructor is defined here and
// not in the header.
FileBatch::~FileBatch() = default;

void FileBatch::add(const std::string& path, const ItemBytes& bytes) {
  if (!group->files.add(path, bytes.data(), bytes.size()))
    throw WriteFailure(path, plainwritereason(group->files.errorcode()));
  if (group->firstpath.empty())
    group->firstpath = path;
}

void FileBatch::commit() {
  if (!group->files.commit())
    throw WriteFailure(group->firstpath, plainwritereason(group->files.errorcode()));
  group->firstpath.clear();
}

std::size_t FileBatch::size() const {
  return group->files.size();
}

std::string plainwritereason(int errorcode) {
  switch (errorcode) {
  // The target itself need not exist before a write, so a missing path points to its folder.
  case ENOENT:
  case ENOTDIR:
    return "The folder does not exist.";
  case EACCES:
  case EPERM:
    return "You may not write to this file or its folder.";
  case EROFS:
    return "The disk is read-only.";
  case ENOSPC:
    return "The disk is full.";
  case EDQUOT:
    return "Your share of the disk is used up.";
  case ENAMETOOLONG:
    return "The name is too long.";
  case EISDIR:
    return "A folder has that name.";
  case EIO:
    return "The disk failed to write.";
  case 0:
    return "The file could not be written.";
  default:
    return std::string(std::strerror(errorcode)) + ".";
  }
}

} // namespace core
