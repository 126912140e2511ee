#pragma once
// The registry: the HKEY_CLASSES_ROOT tree of keys holding a default and named
// string values, kept in one UTF-8 file in the REGEDIT4 layout:
//
//   REGEDIT4
//
//   [HKEY_CLASSES_ROOT\CLSID\{...}]
//   @="TobbleLzw Class"
//   "ThreadingModel"="Apartment"
//
// One section per key (an empty key is a bare section), "\\" and "\"" escape a
// backslash and a quote, "\n" and "\r" a line feed and a carriage return.
// Lines starting with ';' are comments. Key paths are written relative to
// HKEY_CLASSES_ROOT with '\' between the parts ("CLSID\{...}\InprocServer32");
// key and value names compare without regard to ASCII case, like the platform's.
//
// The file is $ORVEL_REGISTRY when set, else $XDG_CONFIG_HOME/ORVEL/registry.reg,
// else ~/.config/ORVEL/registry.reg (whose folder is made when missing; the
// folder of $ORVEL_REGISTRY must exist). A missing file is an empty registry; a
// damaged one is a RegistryError naming the line. Every change is one atomic
// rewrite of the file (Registry::update).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/types.h"

namespace com {

class RegistryError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// An in-memory registry tree.
class RegistryTree {
public:
  RegistryTree();
  ~RegistryTree();
  RegistryTree(const RegistryTree&);
  RegistryTree& operator=(const RegistryTree&);
  RegistryTree(RegistryTree&&) noexcept;
  RegistryTree& operator=(RegistryTree&&) noexcept;

  // Parses REGEDIT4 text; RegistryError for anything malformed.
  static RegistryTree parse(std::string_view text);
  std::string text() const;

  bool haskey(std::string_view path) const;
  // Creates the key and its missing parents; RegistryError for an invalid path.
  void createkey(std::string_view path);
  // Removes the key with all its subkeys; false when it did not exist.
  bool deletetree(std::string_view path);
  // Creates the key when needed; name "" is the default value.
  void setvalue(std::string_view path, std::string_view name, std::string_view value);
  std::optional<std::string> value(std::string_view path, std::string_view name = {}) const;
  std::vector<std::string> subkeys(std::string_view path) const;
  // Named values in file order ("" first when the default is set).
  std::vector<std::pair<std::string, std::string>> values(std::string_view path) const;

  struct Key; // opaque node of the tree

private:
  std::unique_ptr<Key> root_;
};

namespace Registry {
// The registry file in use.
std::string path();
// Reads the whole registry; RegistryError when it is damaged or cannot be read.
RegistryTree load();
// Replaces the file atomically; RegistryError when it cannot be written.
void save(const RegistryTree& tree);
// Loads, lets change edit the tree and saves it in one rewrite (serialised
// between processes by a lock file beside the registry). Gives S_OK,
// REGDB_E_READREGDB for a damaged or unreadable file, REGDB_E_WRITEREGDB when
// the rewrite fails, or the failure that change returns (then nothing is written).
// A change that leaves the tree as it was writes nothing.
HRESULT update(const std::function<HRESULT(RegistryTree&)>& change);
// A value, or nothing when the key or value is missing or the registry cannot be read.
std::optional<std::string> queryvalue(std::string_view path, std::string_view name = {});
} // namespace Registry

} // namespace com
