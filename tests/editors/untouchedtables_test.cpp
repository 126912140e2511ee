#include "tests/editors/editorfixture.h"

#include "editors/tableeditor.h"
#include "platform/ui/commandbutton.h"
#include "tests/fixtures/lzwencoder.h"
#include "tests/fixtures/tableitems.h"

namespace editortests {
namespace {

using UntouchedTablesTest = EditorTest;

// Table items that their tables cannot wholly represent, and the editors of
// each: no open, save or Ok without an edit may change a byte of them.
TEST_F(UntouchedTablesTest, ItemsKeepEveryByteThroughSavesAndOkWithoutAnEdit) {
  const fixtures::SplitNames560 split = fixtures::splitnames560();
  fixtures::DatBytes typenames; // 200 names "T", then bytes that no end mark closes
  for (int n = 0; n < 200; ++n)
    typenames.push_back('T' | 0x80);
  typenames.insert(typenames.end(), {'T', 'A', 'I', 'L'});
  const struct {
    const char* what;
    int item;
    fixtures::DatItem stored; // as the file holds it
    fixtures::DatBytes expanded;
    std::vector<const char*> editors;
  } cases[] = {
      {"item 560 with two split attack names",
       560,
       fixtures::compresseditem(fixtures::lzwcompress(split.bytes), fixtures::SplitNames560::recordedsize),
       split.bytes,
       {"Attacks", "Combos", "Spells", "Runes"}},
      {"item 556 with bytes behind its 200th name",
       556,
       fixtures::plainitem(typenames),
       typenames,
       {"ItemTypes"}},
  };
  for (const auto& c : cases) {
    fixtures::GraphicsDat dat = mainwindowtests::validdat();
    dat.items[static_cast<std::size_t>(c.item)] = c.stored;
    window->openfile(QString::fromStdString(writedat("damaged.dat", dat).string()));
    ASSERT_EQ(core::thegraphics().getgitemdata(c.item), c.expanded) << c.what;

    saveandreopen();
    EXPECT_EQ(core::thegraphics().getgitemsize(c.item), std::ssize(c.expanded)) << c.what;
    EXPECT_EQ(core::thegraphics().getgitemdata(c.item), c.expanded) << c.what;
    for (const char* entry : c.editors) {
      open<editors::TableEditor>(entry).Ok->click();
      EXPECT_EQ(core::thegraphics().getgitemdata(c.item), c.expanded) << c.what << ", Ok in " << entry;
    }
    saveandreopen();
    EXPECT_EQ(core::thegraphics().getgitemdata(c.item), c.expanded) << c.what;
    EXPECT_TRUE(messages.empty()) << c.what;
  }
}

} // namespace
} // namespace editortests
