#include "mainwindowfixture.h"

#include "mainwindow/hexeditor.h"
#include "platform/ui/listbox.h"
#include "tables/gametables.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

// Every allocation of this test program passes here, so that a test can bound
// what an action may ask for: while a limit is set, a larger request fails
// with std::bad_alloc, and the largest request is kept.
namespace {
std::atomic<std::size_t> allocationlimit{0}; // 0: no limit
std::atomic<std::size_t> largestrequest{0};
} // namespace

void* operator new(std::size_t size) {
  if (const std::size_t limit = allocationlimit.load(std::memory_order_relaxed); limit != 0) {
    std::size_t seen = largestrequest.load(std::memory_order_relaxed);
    while (size > seen && !largestrequest.compare_exchange_weak(seen, size))
      ;
    if (size > limit)
      throw std::bad_alloc();
  }
  if (void* memory = std::malloc(size == 0 ? 1 : size))
    return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

namespace mainwindowtests {
namespace {

// Requests larger than limit fail while it lives.
class AllocationLimit {
public:
  explicit AllocationLimit(std::size_t limit) {
    largestrequest = 0;
    allocationlimit = limit;
  }
  ~AllocationLimit() { allocationlimit = 0; }
  std::size_t largest() const { return largestrequest; }
};

class BoundedImportTest : public OpenedFileTest {
protected:
  QString sparsefile(const char* name, std::uintmax_t length) const {
    const std::filesystem::path file = path(name);
    fixtures::writefile(file, {});
    std::filesystem::resize_file(file, length); // holes: no disk space taken
    return QString::fromStdString(file.string());
  }
  QString filled(const char* name, std::size_t length) const {
    fixtures::writefile(path(name), core::ItemBytes(length, 0x4A));
    return QString::fromStdString(path(name).string());
  }
  void popupimport(int item, const QString& file) {
    window->ItemList->setlistindex(item);
    answer(file);
    window->entry("ImportRAW")->trigger();
  }
  static core::ItemBytes stored(int item) { return core::thegraphics().getgitemdata(item); }
};

TEST_F(BoundedImportTest, FilesLargerThanTheItemAreRefusedUnreadThroughBothPaths) {
  const struct {
    const char* what;
    int item;
    QString file;
  } cases[] = {
      {"70,000 bytes", plainitem, filled("large.dat", 70000)},
      {"a sparse file of 5 GB", plainitem, sparsefile("huge.dat", 5ull << 30)},
      {"more than item 556 holds", 556, filled("names.dat", 32768)},
  };
  // Far below any of the files: what the refusals themselves need.
  constexpr std::size_t limit = 16384;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const core::ItemBytes before = stored(c.item);
    const std::int32_t beforesize = core::thegraphics().getgitemsize(c.item);

    messages.clear();
    {
      AllocationLimit bound(limit);
      popupimport(c.item, c.file);
      EXPECT_LE(bound.largest(), limit);
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(c.file)) << messages[0].text.toStdString();
    EXPECT_EQ(stored(c.item), before);
    EXPECT_EQ(core::thegraphics().getgitemsize(c.item), beforesize);

    QPointer<mainwindow::HexEditor> view = mainwindow::openhexeditor(c.item);
    ASSERT_TRUE(view);
    messages.clear();
    {
      AllocationLimit bound(limit);
      answer(c.file);
      view->Import->click();
      EXPECT_LE(bound.largest(), limit);
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(c.file)) << messages[0].text.toStdString();
    EXPECT_EQ(view->itemdata, before);
    EXPECT_EQ(view->itemlen, beforesize);
    view->Cancel->click();
  }
  // The largest files an item holds still come in whole.
  popupimport(plainitem, filled("full.dat", 65535));
  EXPECT_EQ(core::thegraphics().getgitemsize(plainitem), 65535);
}

TEST_F(BoundedImportTest, AnAllocationFailureInAHandlerIsShownAndTheProgramGoesOn) {
  // The import of a file an item holds, with memory that runs out on the way.
  const QString file = filled("fits.dat", 60000);
  const core::ItemBytes before = stored(plainitem);
  messages.clear();
  window->ItemList->setlistindex(plainitem);
  {
    AllocationLimit bound(32768); // what the window needs, not what the file's bytes need
    answer(file);
    window->entry("ImportRAW")->trigger();
  }
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains("memory")) << messages[0].text.toStdString();
  EXPECT_EQ(stored(plainitem), before);
  // The next action works as ever.
  popupimport(plainitem, file);
  EXPECT_EQ(core::thegraphics().getgitemsize(plainitem), 60000);
}

} // namespace
} // namespace mainwindowtests
