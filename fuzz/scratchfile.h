#pragma once
// The readers under fuzzing take paths: each input goes to a file of its own
// folder, made once per run and removed at its end.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzzing {

class ScratchFolder {
public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvel-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
      std::abort();
    folder_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::string file(const char* name) const { return (folder_ / name).string(); }

  // Writes the bytes as name and returns its path.
  std::string write(const char* name, const std::uint8_t* data, std::size_t size) const {
    const std::string path = file(name);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
  }

private:
  std::filesystem::path folder_;
};

inline ScratchFolder& scratch() {
  static ScratchFolder folder;
  return folder;
}

} // namespace fuzzing
