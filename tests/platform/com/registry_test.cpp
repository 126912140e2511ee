/*
 * Checks a registry kept as a text file, on two levels. RegistryTree is the tree in memory, which
 * parse and text convert from and to the REGEDIT4 format; Registry loads the file, lets a callback
 * change the tree, and saves it when the callback succeeds and something has changed. Tests that
 * touch the file first create a ScopedRegistry, which points ORVEL_REGISTRY into a private folder.
 * They cover the location, concurrent updates, damaged files and failed writes.
 */
#include "platform/com/registry.h"

#include <gtest/gtest.h>

#include <thread>

#include "tests/platform/com/testenv.h"

namespace {

using com::RegistryTree;

TEST(Registry, TextRoundTripsKeysValuesAndEscapes) {
  RegistryTree tree;
  tree.setvalue("CLSID\\{ABC}", "", "Tobble \"quoted\" C:\\path");
  tree.setvalue("CLSID\\{ABC}\\InprocServer32", "ThreadingModel", "Apartment");
  // Line breaks inside a value have to be escaped in the text, since the format is read line by
  // line.
  tree.setvalue("Multi", "Lines", "one\ntwo\r");
  tree.createkey("CLSID\\{ABC}\\Programmable"); // an empty key

  const std::string text = tree.text();
  // Searching backwards from position 0 can only match at the very start.
  EXPECT_EQ(text.rfind("REGEDIT4\n", 0), 0u);
  EXPECT_NE(text.find("[HKEY_CLASSES_ROOT\\CLSID\\{ABC}]\n@=\"Tobble \\\"quoted\\\" C:\\\\path\"\n"),
            std::string::npos);
  EXPECT_NE(text.find("[HKEY_CLASSES_ROOT\\CLSID\\{ABC}\\Programmable]\n"), std::string::npos);

  RegistryTree back = RegistryTree::parse(text);
  EXPECT_EQ(back.value("CLSID\\{ABC}"), "Tobble \"quoted\" C:\\path");
  EXPECT_EQ(back.value("CLSID\\{ABC}\\InprocServer32", "ThreadingModel"), "Apartment");
  EXPECT_EQ(back.value("Multi", "Lines"), "one\ntwo\r");
  EXPECT_TRUE(back.haskey("CLSID\\{ABC}\\Programmable"));
  // Writing the parsed tree again gives the same text, so the order of keys and the escaping are
  // stable.
  EXPECT_EQ(back.text(), text);
}

TEST(Registry, NamesCompareWithoutCaseAndDeleteTreeTakesSubkeys) {
  RegistryTree tree;
  tree.setvalue("CLSID\\{A}\\ProgID", "", "x.1");
  tree.setvalue("clsid\\{a}", "Name", "v");
  // Both spellings have to land in one key.
  EXPECT_EQ(tree.subkeys("CLSID").size(), 1u);
  EXPECT_EQ(tree.value("Clsid\\{A}", "NAME"), "v");
  EXPECT_FALSE(tree.value("CLSID\\{A}")); // no default value set
  EXPECT_TRUE(tree.deletetree("CLSID\\{A}"));
  EXPECT_FALSE(tree.haskey("CLSID\\{A}\\ProgID"));
  EXPECT_TRUE(tree.haskey("CLSID"));
  EXPECT_FALSE(tree.deletetree("CLSID\\{A}"));
  // Two backslashes in a row enclose an empty key name.
  EXPECT_THROW(tree.setvalue("A\\\\B", "", "empty part"), com::RegistryError);
}

TEST(Registry, DamagedTextIsRefusedWithTheLine) {
  struct Case {
    const char* why;
    std::string text;
  } cases[] = {
      {"no header", "[HKEY_CLASSES_ROOT\\A]\n"},
      {"value outside a key", "REGEDIT4\n@=\"x\"\n"},
      {"unterminated key", "REGEDIT4\n[HKEY_CLASSES_ROOT\\A\n"},
      {"other hive", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n"},
      {"unterminated string", "REGEDIT4\n[HKEY_CLASSES_ROOT\\A]\n@=\"x\n"},
      {"unknown escape", "REGEDIT4\n[HKEY_CLASSES_ROOT\\A]\n@=\"\\q\"\n"},
      {"no equals sign", "REGEDIT4\n[HKEY_CLASSES_ROOT\\A]\n\"Name\"\n"},
      {"binary value", "REGEDIT4\n[HKEY_CLASSES_ROOT\\A]\n\"Name\"=hex:01\n"},
      {"empty key part", "REGEDIT4\n[HKEY_CLASSES_ROOT\\A\\\\B]\n"},
      {"garbage", "REGEDIT4\n\x01\x02\x03\n"},
  };
  for (const Case& c : cases)
    EXPECT_THROW(RegistryTree::parse(c.text), com::RegistryError) << c.why;
  try {
    RegistryTree::parse("REGEDIT4\n\n[HKEY_CLASSES_ROOT\\A]\nbroken\n");
    FAIL();
  } catch (const com::RegistryError& e) {
    EXPECT_NE(std::string(e.what()).find("line 4"), std::string::npos) << e.what();
  }
}

TEST(Registry, AcceptsCommentsBlankLinesAndCrLf) {
  RegistryTree tree = RegistryTree::parse("REGEDIT4\r\n; note\r\n\r\n[HKEY_CLASSES_ROOT\\A]\r\n@=\"v\"\r\n");
  EXPECT_EQ(tree.value("A"), "v");
  // Empty text gives an empty tree, although other text without the header is refused.
  EXPECT_FALSE(RegistryTree::parse("").haskey("A"));
}

TEST(Registry, DefaultLocationIsMadeButAnExplicitFolderMustExist) {
  comtest::ScopedRegistry registry;
  EXPECT_EQ(com::Registry::path(), registry.file());
  const auto write = [](com::RegistryTree& t) {
    t.setvalue("A", "", "v");
    return S_OK;
  };

  // The folder in this path does not exist. An explicit location is used as given, so the update
  // fails and creates nothing.
  setenv("ORVEL_REGISTRY", registry.folder().file("missing/registry.reg").c_str(), 1);
  EXPECT_EQ(com::Registry::update(write), REGDB_E_WRITEREGDB);
  EXPECT_FALSE(std::filesystem::exists(registry.folder().file("missing")));

  unsetenv("ORVEL_REGISTRY");
  // Copied into a string because a later setenv may invalidate the pointer from getenv.
  // ScopedRegistry restores only ORVEL_REGISTRY, so this variable has to be put back by hand
  // below.
  std::optional<std::string> xdg;
  if (const char* x = std::getenv("XDG_CONFIG_HOME"))
    xdg = x;
  setenv("XDG_CONFIG_HOME", registry.folder().file("config").c_str(), 1);
  const std::string expected = registry.folder().file("config/ORVEL/registry.reg");
  EXPECT_EQ(com::Registry::path(), expected);
  EXPECT_EQ(com::Registry::update(write), S_OK);
  EXPECT_TRUE(std::filesystem::exists(expected));
  if (xdg)
    setenv("XDG_CONFIG_HOME", xdg->c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}

TEST(Registry, UpdateRewritesOnceAndAFailedChangeWritesNothing) {
  comtest::ScopedRegistry registry;
  EXPECT_FALSE(com::Registry::load().haskey("A")); // a missing file is empty
  ASSERT_EQ(com::Registry::update([](RegistryTree& t) {
              t.setvalue("A", "", "first");
              return S_OK;
            }),
            S_OK);
  const std::string before = comtest::readfile(registry.file());
  EXPECT_EQ(com::Registry::queryvalue("A"), "first");

  // The callback changes the tree before it fails, so the change has to be dropped with the tree
  // and the file must stay the same byte for byte.
  EXPECT_EQ(com::Registry::update([](RegistryTree& t) {
              t.setvalue("A", "", "second");
              return E_FAIL;
            }),
            E_FAIL);
  EXPECT_EQ(comtest::readfile(registry.file()), before);

  // The comment is a marker: it is no part of the keys and values, so finding it afterwards shows
  // that the file was not rewritten.
  comtest::writefile(registry.file(), "REGEDIT4\n; kept comment\n[HKEY_CLASSES_ROOT\\A]\n@=\"first\"\n");
  EXPECT_EQ(com::Registry::update([](RegistryTree& t) {
              t.setvalue("A", "", "first"); // the value it has already
              return S_OK;
            }),
            S_OK);
  EXPECT_NE(comtest::readfile(registry.file()).find("; kept comment"), std::string::npos);
}

TEST(Registry, ConcurrentUpdatesAreSerialised) {
  comtest::ScopedRegistry registry;
  constexpr int perthread = 25;
  auto bump = [] {
    for (int i = 0; i < perthread; ++i) {
      // Reading and writing share one callback, so the lock has to span load, change and save.
      // Otherwise both threads could read 7 and both store 8, and the total would fall short of
      // 50.
      com::Registry::update([](RegistryTree& t) {
        int n = std::stoi(t.value("Counter").value_or("0"));
        t.setvalue("Counter", "", std::to_string(n + 1));
        return S_OK;
      });
    }
  };
  std::thread a(bump), b(bump);
  a.join();
  b.join();
  EXPECT_EQ(com::Registry::queryvalue("Counter"), std::to_string(2 * perthread)); // no update was lost
}

TEST(Registry, DamagedFileFailsCleanlyAndIsLeftAlone) {
  comtest::ScopedRegistry registry;
  comtest::writefile(registry.file(), "not a registry\n");
  EXPECT_THROW(com::Registry::load(), com::RegistryError);
  // Unlike load, queryvalue does not throw on a damaged file but gives no value, and update turns
  // the same failure into an HRESULT.
  EXPECT_FALSE(com::Registry::queryvalue("A"));
  EXPECT_EQ(com::Registry::update([](RegistryTree&) { return S_OK; }), REGDB_E_READREGDB);
  EXPECT_EQ(comtest::readfile(registry.file()), "not a registry\n");
}

TEST(Registry, FailedRewriteReportsAWriteFailureAndKeepsTheOldFile) {
  comtest::ScopedRegistry registry;
  ASSERT_EQ(com::Registry::update([](RegistryTree& t) {
              t.setvalue("A", "", "kept");
              return S_OK;
            }),
            S_OK);
  // Declared outside the block so that the limit, which holds for the whole process, is lifted
  // before the results are checked and reported.
  HRESULT hr;
  {
    comtest::NoFileGrowth full; // every write fails, as on a full disk
    hr = com::Registry::update([](RegistryTree& t) {
      t.setvalue("A", "", "lost");
      return S_OK;
    });
  }
  EXPECT_EQ(hr, REGDB_E_WRITEREGDB);
  // The old value can still be read, so the failed save neither truncated nor replaced the file.
  EXPECT_EQ(com::Registry::queryvalue("A"), "kept");
}

} // namespace
