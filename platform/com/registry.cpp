#include "platform/com/registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/com/atomicfile.h"

namespace com {

namespace {

constexpr std::string_view rootname = "HKEY_CLASSES_ROOT";

// Folds ASCII letters only, whatever the locale, so the bytes of multi-byte UTF-8 characters pass
// unchanged.
char lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i]))
      return false;
  return true;
}

// Folds case just as sameName does, so siblings, whose names differ under that rule, never tie and
// always sort the same way.
bool lessName(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return lower(x) < lower(y); });
}

// Splits "A\B\C" into its parts; RegistryError for empty parts or line breaks.
std::vector<std::string> splitpath(std::string_view path) {
  std::vector<std::string> parts;
  // An empty path has no parts and therefore stands for the root itself.
  if (path.empty())
    return parts;
  std::size_t start = 0;
  while (true) {
    std::size_t end = path.find('\\', start);
    std::string_view part =
        path.substr(start, end == std::string_view::npos ? path.size() - start : end - start);
    // Catches a leading, doubled or trailing backslash: "A\" gives "A" and then an empty part.
    // Line breaks are refused because key names are written without escapes, and a break would
    // split the section line.
    if (part.empty() || part.find_first_of("\r\n") != std::string_view::npos)
      throw RegistryError("invalid registry key \"" + std::string(path) + "\"");
    parts.emplace_back(part);
    if (end == std::string_view::npos)
      break;
    start = end + 1;
  }
  return parts;
}

// Escapes line breaks too, so a value always stays on one line of the file. The text C:\a"b
// becomes "C:\\a\"b"; unquote undoes exactly these four escapes.
std::string quote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
    case '\\':
      out += "\\\\";
      break;
    case '"':
      out += "\\\"";
      break;
    case '\n':
      out += "\\n";
      break;
    case '\r':
      out += "\\r";
      break;
    default:
      out += c;
    }
  }
  out += '"';
  return out;
}

// Reads a quoted string at text[pos]; pos ends after the closing quote.
bool unquote(std::string_view text, std::size_t& pos, std::string& out) {
  if (pos >= text.size() || text[pos] != '"')
    return false;
  ++pos;
  out.clear();
  while (pos < text.size()) {
    char c = text[pos++];
    if (c == '"')
      return true;
    // A backslash at the end of the text or before an unknown character fails the whole string
    // instead of being taken literally.
    if (c == '\\') {
      if (pos >= text.size())
        return false;
      char e = text[pos++];
      switch (e) {
      case '\\':
        out += '\\';
        break;
      case '"':
        out += '"';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      default:
        return false;
      }
    } else {
      out += c;
    }
  }
  // The text ended before a closing quote.
  return false;
}

} // namespace

// One key with its values and subkeys. Values keep their order of insertion, and no two children
// have names that sameName takes as equal, because makechild looks before it adds.
struct RegistryTree::Key {
  std::string name;
  std::vector<std::pair<std::string, std::string>> values; // "" is the default value
  std::vector<std::unique_ptr<Key>> children;

  Key* child(std::string_view n) const {
    for (const auto& c : children)
      if (sameName(c->name, n))
        return c.get();
    return nullptr;
  }
  Key* makechild(std::string_view n) {
    // An existing key keeps the spelling it was first created with.
    if (Key* existing = child(n))
      return existing;
    auto k = std::make_unique<Key>();
    k->name = std::string(n);
    // Taken before the move empties k. The pointer stays good when the vector grows, since the
    // vector moves the owning pointers and not the keys.
    Key* raw = k.get();
    children.push_back(std::move(k));
    return raw;
  }
  std::unique_ptr<Key> clone() const {
    auto k = std::make_unique<Key>();
    k->name = name;
    k->values = values;
    for (const auto& c : children)
      k->children.push_back(c->clone());
    return k;
  }
};

// Each tree owns a root from the start, and the methods use root_ without a null check, so every
// constructor and assignment must leave one in place. These members are defined here because Key
// is incomplete in the header.
RegistryTree::RegistryTree() : root_(std::make_unique<Key>()) {}
RegistryTree::~RegistryTree() = default;
RegistryTree::RegistryTree(const RegistryTree& other) : root_(other.root_->clone()) {}
RegistryTree& RegistryTree::operator=(const RegistryTree& other) {
  if (this != &other)
    root_ = other.root_->clone();
  return *this;
}
RegistryTree::RegistryTree(RegistryTree&& other) noexcept : root_(std::move(other.root_)) {
  // Gives the moved-from tree a fresh root, so it is an empty registry that can still be used.
  other.root_ = std::make_unique<Key>();
}
RegistryTree& RegistryTree::operator=(RegistryTree&& other) noexcept {
  std::swap(root_, other.root_);
  return *this;
}

namespace {

// Gives the root for an empty path and nullptr for a missing key; a malformed path throws from
// splitpath instead.
RegistryTree::Key* findkey(RegistryTree::Key* root, std::string_view path) {
  RegistryTree::Key* key = root;
  for (const std::string& part : splitpath(path)) {
    key = key->child(part);
    if (!key)
      return nullptr;
  }
  return key;
}

} // namespace

bool RegistryTree::haskey(std::string_view path) const {
  return findkey(root_.get(), path) != nullptr;
}

void RegistryTree::createkey(std::string_view path) {
  Key* key = root_.get();
  // The path is split and checked in full before the first key is made, so an invalid one leaves
  // the tree unchanged.
  for (const std::string& part : splitpath(path))
    key = key->makechild(part);
}

bool RegistryTree::deletetree(std::string_view path) {
  std::vector<std::string> parts = splitpath(path);
  if (parts.empty())
    return false; // the root itself stays
  Key* parent = root_.get();
  // Stops one part short to reach the parent, whose child list owns the key to be erased; erasing
  // it frees the whole subtree.
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    parent = parent->child(parts[i]);
    if (!parent)
      return false;
  }
  auto& kids = parent->children;
  auto it =
      std::find_if(kids.begin(), kids.end(), [&](const auto& k) { return sameName(k->name, parts.back()); });
  if (it == kids.end())
    return false;
  kids.erase(it);
  return true;
}

void RegistryTree::setvalue(std::string_view path, std::string_view name, std::string_view value) {
  // Checked before any key is created, so a bad name leaves no empty keys behind.
  if (name.find_first_of("\r\n") != std::string_view::npos)
    throw RegistryError("invalid registry value name \"" + std::string(name) + "\"");
  Key* key = root_.get();
  for (const std::string& part : splitpath(path))
    key = key->makechild(part);
  for (auto& [n, v] : key->values) {
    if (sameName(n, name)) {
      // Overwriting keeps the value's place and the stored spelling of its name.
      v = std::string(value);
      return;
    }
  }
  // The default value goes to the front, which is what puts it first in values() and in the
  // written section.
  if (name.empty())
    key->values.insert(key->values.begin(), {std::string(), std::string(value)});
  else
    key->values.emplace_back(std::string(name), std::string(value));
}

std::optional<std::string> RegistryTree::value(std::string_view path, std::string_view name) const {
  const Key* key = findkey(root_.get(), path);
  if (!key)
    return std::nullopt;
  for (const auto& [n, v] : key->values)
    if (sameName(n, name))
      return v;
  return std::nullopt;
}

std::vector<std::string> RegistryTree::subkeys(std::string_view path) const {
  std::vector<std::string> names;
  if (const Key* key = findkey(root_.get(), path))
    for (const auto& c : key->children)
      names.push_back(c->name);
  return names;
}

std::vector<std::pair<std::string, std::string>> RegistryTree::values(std::string_view path) const {
  const Key* key = findkey(root_.get(), path);
  return key ? key->values : std::vector<std::pair<std::string, std::string>>{};
}

namespace {

// Writes a key's section and then its subkeys, parents before children. The root's section is left
// out while it has no values, so an empty registry is the header line alone.
void writekey(std::string& out, const RegistryTree::Key& key, const std::string& path, bool isroot) {
  if (!isroot || !key.values.empty()) {
    out += "\n[" + path + "]\n";
    for (const auto& [name, value] : key.values)
      out += (name.empty() ? std::string("@") : quote(name)) + "=" + quote(value) + "\n";
  }
  // Sorts pointers rather than the children themselves, so the tree stays as it is and the text
  // does not depend on the order in which keys were made.
  std::vector<const RegistryTree::Key*> kids;
  for (const auto& c : key.children)
    kids.push_back(c.get());
  std::sort(kids.begin(), kids.end(),
            [](const auto* a, const auto* b) { return lessName(a->name, b->name); });
  for (const auto* c : kids)
    writekey(out, *c, path + "\\" + c->name, false);
}

} // namespace

std::string RegistryTree::text() const {
  std::string out = "REGEDIT4\n";
  writekey(out, *root_, std::string(rootname), true);
  return out;
}

RegistryTree RegistryTree::parse(std::string_view text) {
  RegistryTree tree;
  std::size_t pos = 0;
  int lineno = 0;
  bool header = false;
  std::optional<std::string> section; // key path below the root; "" is the root
  auto fail = [&](const std::string& why) {
    throw RegistryError("damaged registry, line " + std::to_string(lineno) + ": " + why);
  };
  if (text.substr(0, 3) == "\xEF\xBB\xBF")
    pos = 3; // a byte-order mark from an editor
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos)
      end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    // For a last line without a line feed this goes past the end of the text, which ends the loop.
    pos = end + 1;
    ++lineno;
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    std::size_t lead = line.find_first_not_of(" \t");
    if (lead == std::string_view::npos)
      continue;
    line.remove_prefix(lead);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
      line.remove_suffix(1);
    // The header must be the first line that is not blank; even a comment before it is refused.
    // Text with no such line at all gives an empty tree.
    if (!header) {
      if (line != "REGEDIT4")
        fail("the file does not start with REGEDIT4");
      header = true;
      continue;
    }
    if (line[0] == ';')
      continue;
    if (line[0] == '[') {
      if (line.back() != ']')
        fail("unterminated key");
      // The line has at least two characters here, since a lone "[" fails the check for the
      // closing bracket.
      std::string_view path = line.substr(1, line.size() - 2);
      if (!sameName(path.substr(0, rootname.size()), rootname))
        fail("key outside HKEY_CLASSES_ROOT");
      path.remove_prefix(rootname.size());
      if (!path.empty()) {
        // The prefix must end at a separator, so "HKEY_CLASSES_ROOTX" is refused while
        // "HKEY_CLASSES_ROOT\CLSID" leaves "CLSID".
        if (path[0] != '\\')
          fail("key outside HKEY_CLASSES_ROOT");
        path.remove_prefix(1);
        try {
          tree.createkey(path);
        } catch (const RegistryError& e) {
          // Throws the path error again with the line number in front.
          fail(e.what());
        }
      }
      section = std::string(path);
      continue;
    }
    if (!section)
      fail("value outside a key");
    std::string name;
    std::size_t at = 0;
    if (line[0] == '@') {
      at = 1;
    } else if (!unquote(line, at, name) || name.empty()) {
      fail("malformed value name");
    }
    if (at >= line.size() || line[at] != '=')
      fail("missing '='");
    ++at;
    std::string value;
    if (!unquote(line, at, value))
      fail("malformed string value");
    if (at != line.size())
      fail("text after the value");
    try {
      // When a name comes twice in a key, the later value wins.
      tree.setvalue(*section, name, value);
    } catch (const RegistryError& e) {
      fail(e.what());
    }
  }
  return tree;
}

namespace Registry {

std::string path() {
  // A variable that is set but empty counts as unset, here and for the two below.
  if (const char* p = std::getenv("ORVEL_REGISTRY"); p && *p)
    return p;
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x)
    return std::string(x) + "/ORVEL/registry.reg";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.config/ORVEL/registry.reg";
}

namespace {

RegistryTree loadfrom(const std::string& file) {
  struct stat st {};
  // A folder or device in the file's place is reported as an error and not read as a registry.
  if (stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
    throw RegistryError("the registry \"" + file + "\" is not a file");
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (errno == ENOENT || errno == ENOTDIR)
      return RegistryTree();
    throw RegistryError("cannot read the registry \"" + file + "\": " + std::strerror(errno));
  }
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad())
    throw RegistryError("cannot read the registry \"" + file + "\"");
  return RegistryTree::parse(content.str());
}

// Creates the default registry's folder (and its parents) when it is missing;
// a folder named by $ORVEL_REGISTRY must exist already.
void makefolder(const std::string& file) {
  if (const char* p = std::getenv("ORVEL_REGISTRY"); p && *p)
    return;
  std::string::size_type slash = file.find_last_of('/');
  if (slash == std::string::npos || slash == 0)
    return;
  std::string folder = file.substr(0, slash);
  // Makes each prefix that ends at a slash, then the whole folder: for "/a/b" first "/a", then
  // "/a/b". Starting at 1 skips the leading slash, and a folder that already exists is no error.
  for (std::string::size_type at = 1; at <= folder.size(); ++at) {
    if (at == folder.size() || folder[at] == '/') {
      std::string part = folder.substr(0, at);
      if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
        throw RegistryError("cannot create the folder \"" + part + "\": " + std::strerror(errno));
    }
  }
}

// Serialises read-modify-write between processes; released on destruction.
class FileLock {
public:
  explicit FileLock(const std::string& file) {
    // The lock is on a file of its own because a rewrite replaces the registry file, and a lock
    // held on the replaced file would no longer keep others out.
    fd_ = ::open((file + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ >= 0)
      flock(fd_, LOCK_EX);
  }
  ~FileLock() {
    // Closing the descriptor gives up the lock. The lock file stays on disk, so that all processes
    // keep locking the same one.
    if (fd_ >= 0)
      ::close(fd_);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

private:
  int fd_ = -1;
};

} // namespace

RegistryTree load() {
  return loadfrom(path());
}

// Takes no lock, unlike update, which holds one from the reading to the writing.
void save(const RegistryTree& tree) {
  const std::string file = path();
  makefolder(file);
  std::string text = tree.text();
  std::string error;
  if (!writefileatomically(file, text.data(), text.size(), &error))
    throw RegistryError(error);
}

HRESULT update(const std::function<HRESULT(RegistryTree&)>& change) {
  const std::string file = path();
  RegistryTree tree;
  std::optional<FileLock> lock;
  try {
    // The folder comes first because the lock file lies in it, and the lock comes before the load
    // so that no other update can write in between. It is held until the function returns, also
    // when change throws.
    makefolder(file);
    lock.emplace(file);
    tree = loadfrom(file);
  } catch (const RegistryError&) {
    return REGDB_E_READREGDB;
  }
  // Compares the text the tree gives, not the bytes of the file. Comment lines are not part of the
  // tree, so a rewrite drops them.
  const std::string before = tree.text();
  HRESULT hr = change(tree);
  if (FAILED(hr))
    return hr;
  std::string text = tree.text();
  if (text == before)
    return S_OK; // nothing changed: the file stays as it is
  if (!writefileatomically(file, text.data(), text.size()))
    return REGDB_E_WRITEREGDB;
  return S_OK;
}

// A malformed key path also gives nothing, as its RegistryError is caught here too.
std::optional<std::string> queryvalue(std::string_view key, std::string_view name) {
  try {
    return load().value(key, name);
  } catch (const RegistryError&) {
    return std::nullopt;
  }
}

} // namespace Registry

} // namespace com
