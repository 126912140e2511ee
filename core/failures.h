#pragma once

#include <stdexcept>
#include <string>

namespace core {

// The few kinds of failure that the data code throws; each action catches
// them where it ends.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A read past the end of an item's bytes.
struct EndOfDataFailure : Failure {
  EndOfDataFailure() : Failure("end of data") {}
};

// A value that does not fit the width it is written or converted into.
struct RangeFailure : Failure {
  using Failure::Failure;
  RangeFailure() : Failure("value out of range") {}
};

// A row or item number outside its table.
struct IndexFailure : Failure {
  using Failure::Failure;
  IndexFailure() : Failure("index out of range") {}
};

// A file that cannot be opened, read or written.
struct FileFailure : Failure {
  using Failure::Failure;
};

// A file that could not be written: what() says why in plain words, without
// the file's name, so that a message can name the file once.
struct WriteFailure : FileFailure {
  WriteFailure(std::string file, const std::string& reason) : FileFailure(reason), path(std::move(file)) {}
  std::string path;
};

} // namespace core
