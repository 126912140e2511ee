/*
 * Checks how the armour editor maps its boxes onto the bytes of an armour record and which record
 * Ok writes. The editor is opened by object number and works on its own copy, Armor, which reaches
 * the live table 559 and the encoded item with Ok. Values already stored may lie outside what the
 * boxes accept, and they must survive a load and an Ok without edits.
 */
#include "editors/objects/armoreditor.h"

#include "tests/editors/objects/objecteditorfixture.h"

#include "platform/ui/checkbox.h"
#include "platform/ui/commandbutton.h"

namespace editortests {
namespace {

using editors::ArmorEditor;

class ArmorEditorTest : public ObjectEditorTest {};

// Bit 7 of Byte2 is the held flag and the low bits are the piercing value. 0x8B shows as held with
// piercing 11, which is kept untouched although typing stops at 7.
TEST_F(ArmorEditorTest, PiercingAndTheHeldFlagShareByte2) {
  tables::file559& live = tables::gametables().f559;
  live.Armor(1).Byte2 = 0x8B;
  live.update();
  const core::ItemBytes before = item559();
  ArmorEditor& unchanged = edit<ArmorEditor>(70);
  EXPECT_EQ(unchanged.windowTitle(), "Armor Editor");
  EXPECT_EQ(unchanged.Pierce->text(), " 11");
  EXPECT_EQ(unchanged.CBHeld->value(), 1);
  unchanged.Ok->click();
  EXPECT_EQ(live.Armor(1).Byte2, 0x8B);
  EXPECT_EQ(item559(), before);

  ArmorEditor& editor = edit<ArmorEditor>(70);
  // The new value replaces the whole low nibble: 0x8B becomes 0x85, with the old bit 3 gone and
  // the flag kept.
  editor.Pierce->setText("5");
  EXPECT_EQ(editor.Armor.Byte2, 0x85);
  editor.Pierce->setText("9");
  EXPECT_EQ(editor.Pierce->text(), " 7");
  EXPECT_EQ(editor.Armor.Byte2, 0x87);

  // Bits 4 to 6 belong to neither control, so switching the flag on and off has to bring back
  // exactly 0x70.
  live.Armor(2).Byte2 = 0x70;
  ArmorEditor& flags = edit<ArmorEditor>(71);
  EXPECT_EQ(flags.CBHeld->value(), 0);
  flags.CBHeld->setvalue(1);
  EXPECT_EQ(flags.Armor.Byte2, 0xF0);
  flags.CBHeld->setvalue(0);
  EXPECT_EQ(flags.Armor.Byte2, 0x70);
}

TEST_F(ArmorEditorTest, TheByteBoxesClampIntoTheirRange) {
  ArmorEditor& editor = edit<ArmorEditor>(70);
  struct Case {
    const char* typed;
    std::uint8_t stored;
    const char* shown;
  };
  // A lone minus sign counts as 0 and a fraction loses its decimals. The box is rewritten with the
  // value that was stored.
  const Case cases[] = {{"300", 255, " 255"}, {"-1", 0, " 0"}, {"-", 0, " 0"}, {"2.5", 2, " 2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    editor.Weight->setText(c.typed);
    EXPECT_EQ(editor.Armor.Weight, c.stored);
    EXPECT_EQ(editor.Weight->text(), c.shown);
    editor.Defense->setText(c.typed);
    EXPECT_EQ(editor.Armor.Armor, c.stored);
    editor.Unused1->setText(c.typed);
    EXPECT_EQ(editor.Armor.Unused1, c.stored);
  }
}

TEST_F(ArmorEditorTest, OkWritesTheObjectsOwnArmourRecordWhole) {
  struct Case {
    std::int16_t object;
    std::int16_t record;
  };
  // Armour objects start at 70, so the record is the object number less 69: 127 gives 58.
  for (const Case c : {Case{70, 1}, Case{127, 58}}) {
    SCOPED_TRACE(c.object);
    tables::file559& live = tables::gametables().f559;
    live.update();
    const core::ItemBytes before = item559();
    ArmorEditor& editor = edit<ArmorEditor>(c.object);
    editor.Weight->setText("21");
    editor.Defense->setText("22");
    editor.Unused1->setText("23");
    editor.Pierce->setText("3");
    editor.CBHeld->setvalue(1);
    editor.Ok->click();
    const tables::Armor& written = live.Armor(c.record);
    EXPECT_EQ(written.Weight, 21);
    EXPECT_EQ(written.Armor, 22);
    EXPECT_EQ(written.Unused1, 23);
    EXPECT_EQ(written.Byte2, 0x83);
    // A default record is what stood there before, so equal bytes afterwards show that Ok wrote no
    // other record.
    live.Armor(c.record) = tables::Armor{}; // undone, the item is as before
    live.update();
    EXPECT_EQ(item559(), before);
  }
}

} // namespace
} // namespace editortests
