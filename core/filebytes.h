#pragma once

#include "core/itembytes.h"

#include <cstddef>
#include <memory>
#include <string>

namespace core {

// The whole file as bytes; throws core::FileFailure naming the file.
ItemBytes readwholefile(const std::string& path);

// The whole file as bytes when it holds at most maxbytes; a longer file
// throws core::RangeFailure ("The file holds N bytes, more than the item can
// hold (maxbytes).") before more than maxbytes + 1 bytes are read into memory.
// Throws core::FileFailure naming the file when it cannot be read.
ItemBytes readboundedfile(const std::string& path, std::size_t maxbytes);

// Writes bytes to a temporary file beside path and renames it over path, so
// a failure leaves any old file as it was; throws core::WriteFailure.
void writewholefile(const std::string& path, const ItemBytes& bytes);

// Many files written whole and made durable together: one flush of the disk
// for all of them rather than one per file. Each target gets its new bytes
// whole at commit, or keeps its old ones.
class FileBatch {
public:
  FileBatch();
  ~FileBatch(); // files not committed are dropped, their targets untouched
  FileBatch(const FileBatch&) = delete;
  FileBatch& operator=(const FileBatch&) = delete;

  // Writes the bytes beside path; throws core::WriteFailure.
  void add(const std::string& path, const ItemBytes& bytes);
  // Puts every added file in place; throws core::WriteFailure.
  void commit();
  std::size_t size() const;

private:
  struct Group;
  std::unique_ptr<Group> group;
};

// Why a write failed, in plain words, from the errno of the failed step.
std::string plainwritereason(int errorcode);

} // namespace core
