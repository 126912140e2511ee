/*
 * Builds the window that edits the 27 monster records of item 559 and moves them between the live
 * tables and a working copy. The constructor creates the controls from the constant tables below,
 * binding each one to a member or setter of whichever monster is selected at the time. init then
 * copies the live records and shows the first monster, and a click in the list shows another.
 * Edits go straight into the working copy, so they survive a change of selection, and confirm
 * writes all the records back. Single bytes are stored directly, while words that hold several
 * values go through PackedWord objects. All of these share the subchange guard, which keeps
 * filling the controls apart from user input.
 */
#include "editors/rules/monstereditor.h"

#include "editors/fieldrow.h"
#include "editors/numericbox.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/geometry.h"
#include "platform/ui/guard.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

namespace editors {

namespace {

using tables::monster;
using Setter = void (monster::*)(std::int32_t);

// The monster editor's own names. Row 5 reads "Unrecognized Type", as row 25
// does, where the graphic-info and placement windows (creaturenames) read
// "Ruster": each window keeps the list it has always shown, so the two stay apart.
constexpr const char* monsternames[27] = {"Scorpion",
                                          "Slime Devil",
                                          "Giggler",
                                          "Flying Eye",
                                          "Hellhound",
                                          "Unrecognized Type",
                                          "Screamer",
                                          "Rock Pile",
                                          "Rive",
                                          "Stone Golem",
                                          "Mummy",
                                          "Black Flame",
                                          "Skeleton",
                                          "Couatl",
                                          "Vexirk",
                                          "Worm",
                                          "Ant Man",
                                          "Muncher",
                                          "Deth Knight",
                                          "Zytaz",
                                          "Water Elemental",
                                          "Oitu",
                                          "Demon",
                                          "Lord Chaos",
                                          "Dragon",
                                          "Unrecognized Type",
                                          "Grey Lord"};

// Places in twips. A box sits 1080 to the right of its label.
constexpr int labelheight = 255, checkheight = 255, rowstep = 360;
// With these widths a label at left 2640 ends at 3615, and its box runs from 3720 to 4455, just
// short of the next byte column at 4560. Widening either part means moving the columns too.
constexpr FieldShape fieldshape{.units = Units::twips,
                                .labelwidth = 975,
                                .boxoffset = 1080,
                                .boxwidth = 735,
                                .labelheight = labelheight,
                                .boxheight = 285};

// Each range matches the storage behind it, so the narrowing cast to a byte in addbyteboxes loses
// nothing.
constexpr Range byterange{Clamp::int16, 0, 255};
// Clamps through int32 because the upper half of an unsigned 16-bit word, 32768 to 65535, does not
// fit in an int16.
constexpr Range wordrange{Clamp::int32, 0, 65535};
// The values of a two-bit field.
constexpr Range tworange{Clamp::int16, 0, 3};
// The values of a four-bit field.
constexpr Range nibblerange{Clamp::int16, 0, 15};

struct ByteField {
  const char* caption;
  const char* name;
  // A pointer to member instead of a value, so that one row of the table serves every monster: it
  // is applied to the selected record when a box is shown or stored.
  std::uint8_t monster::*member;
};
// Two columns of six, in the order the load fills them.
constexpr ByteField leftbytes[] = {
    {"idnum:", "IdNum", &monster::IdNum},       {"sound:", "Sound", &monster::attacksound},
    {"armor:", "Armor", &monster::Armor},       {"base health:", "BaseHealth", &monster::BaseHealth},
    {"strength:", "Strength", &monster::power}, {"attack type:", "AttackType", &monster::damagetype}};
// The order within both tables fixes the positions on the window and the label numbers, since
// addbyteboxes places and numbers the rows as it meets them.
constexpr ByteField rightbytes[] = {
    {"move speed:", "Speed", &monster::Speed},    {"attack speed:", "MinSpeed", &monster::MinSpeed},
    {"hitprob:", "HitProb", &monster::quickness}, {"poison:", "Poison", &monster::Poison},
    {"unused1:", "Unused1", &monster::Unused1},   {"unused2:", "Unused2", &monster::Unused2}};

// The flags of word 2, bits 2 to 12 upwards, one check box each (CBW2 0..10).
struct Word2Flag {
  const char* caption;
  int bit;
  Setter set;
};
// The index in this table is also the index in CBW2 and in the control's name, so reordering rows
// renames check boxes. Here the bit is the index plus 2: "dumb" at index 2 becomes CBW2(2) and
// stands for bit 4. Bits 0 and 1 belong to the Space box, and bits 13 to 15 have no control of
// their own, so they are entered through the Word2 box.
constexpr Word2Flag word2flags[11] = {{"unknown1", 2, &monster::set_w2_unknown1},
                                      {"walks through walls", 3, &monster::set_w2_walkthroughwalls},
                                      {"dumb", 4, &monster::set_w2_dumb},
                                      {"levitates", 5, &monster::set_w2_levitates},
                                      {"only hit by vorpal/disrupt", 6, &monster::set_w2_nonmaterial},
                                      {"only hit by dispel", 7, &monster::set_w2_immunetomissiles},
                                      {"short", 8, &monster::set_w2_short},
                                      {"drops items", 9, &monster::set_w2_dropsitems},
                                      {"absorbs projectiles", 10, &monster::set_w2_absorbsmissiles},
                                      {"can see invisible", 11, &monster::set_w2_seeinvisible},
                                      {"can see in darkness", 12, &monster::set_w2_seedarkness}};

// The sub-fields of word 4, beside its own box.
struct Word4Field {
  // Tells addword4 which member of the window receives the new box.
  ui::TextBox* MonsterEditor::*box;
  const char* name;
  const char* caption;
  int left;
  int top;
  // The lowest bit of the field; each of these fields is two bits wide.
  int shift;
  Setter set;
};
// Together with word4flags this covers the whole word without overlap: bits 0 and 1, the flags in
// 2 to 11, then 12 to 13 and 14 to 15. For example, 36864 (hex 9000) gives x shiftgroup 1 and y
// shiftgroup 2.
constexpr Word4Field word4fields[] = {{&MonsterEditor::W4FrontGraphics, "W4FrontGraphics",
                                       "front pics:", 8640, 240, 0, &monster::set_w4_frontgraphics},
                                      {&MonsterEditor::W4XShiftGroup, "W4XShiftGroup", "x shiftgroup:", 6600,
                                       600, 12, &monster::set_w4_xshiftgroup},
                                      {&MonsterEditor::W4YShiftGroup, "W4YShiftGroup", "y shiftgroup:", 6600,
                                       960, 14, &monster::set_w4_yshiftgroup}};

struct Word4Flag {
  const char* name;
  const char* caption;
  int left;
  int top;
  int bit;
  Setter set;
};
// Rows are grouped by meaning and not sorted by bit, so the bit column decides which flag a box
// edits, not its place in the table.
constexpr Word4Flag word4flags[] = {
    {"CBW4MirrorImage", "mirror image", 8640, 600, 2, &monster::set_w4_mirrorimage},
    {"CBW4SideImage", "side image", 8640, 960, 3, &monster::set_w4_sideimage},
    {"CBW4BackImage", "back image", 8640, 1320, 4, &monster::set_w4_backimage},
    {"CBW4AttackImage", "attack image", 8640, 1680, 5, &monster::set_w4_attackimage},
    {"CBW4Unknown1", "unknown1", 6600, 1320, 6, &monster::set_w4_unknown1},
    {"CBW4Unknown2", "unknown2", 6600, 1680, 7, &monster::set_w4_unknown2},
    {"CBW4Unknown3", "unknown3", 6600, 2040, 8, &monster::set_w4_unknown3},
    {"CBW4Unknown4", "unknown4", 6600, 2400, 11, &monster::set_w4_unknown4},
    {"CBW4MirrorAttack", "mirror attack image", 8640, 2040, 9, &monster::set_w4_mirroredattack},
    {"CBW4DontMirrorWhileAttacking", "dont mirror in attack", 8640, 2400, 10,
     &monster::set_w4_dontmirrorwhileattacking}};

struct Nibble {
  const char* name;
  const char* caption;
  Setter set;
};
// One word made of four 4-bit values, shown as a heading with four boxes under it.
struct NibbleWord {
  std::int32_t monster::*word;
  const char* heading;
  int left;
  int top;
  Nibble nibbles[4]; // bits 0-3 first
};
// These words have no box for the whole value, so the nibble boxes are the way to edit them. The
// position in nibbles gives the shift: for word 14 equal to hex 1234, sightrange is 4, unused1 is
// 3, awareness is 2 and spellrange is 1.
constexpr NibbleWord nibblewordfields[4] = {
    {&monster::word14,
     "word 14",
     6600,
     2760,
     {{"W14Sightrange", "sightrange:", &monster::set_w14_sightrange},
      {"W14Unused1", "unused1:", &monster::set_w14_unused1},
      {"W14Awareness", "awareness:", &monster::set_w14_awarenessrange},
      {"W14Spellrange", "spellrange:", &monster::set_w14_spellrange}}},
    {&monster::word16,
     "word 16",
     8520,
     2760,
     {{"W16Unused1", "unused1:", &monster::set_w16_unused1},
      {"W16Bravery", "bravery:", &monster::set_w16_bravery},
      {"W16Skill", "skill:", &monster::set_w16_skill},
      {"W16Teleport", "teleport:", &monster::set_w16_teleportation}}},
    {&monster::word18,
     "word 18",
     6600,
     4560,
     {{"W18Unused1", "unused1:", &monster::set_w18_unused1},
      {"W18Magicres", "magic res:", &monster::set_w18_magicresistance},
      {"W18Poisonres", "poison res:", &monster::set_w18_poisonresistance},
      {"W18Unused2", "unused2:", &monster::set_w18_unused2}}},
    {&monster::word20,
     "word 20",
     8520,
     4560,
     {{"W20AttackLength", "attack length:", &monster::set_w20_attacklength},
      {"W20StatusUpdate", "status speed:", &monster::set_w20_statusupdate},
      {"W20AttackStatusUpdate", "atk stat spd:", &monster::set_w20_attackstatusupdate},
      {"W20Unused1", "unused1:", &monster::set_w20_unused1}}}};

} // namespace

MonsterEditor::MonsterEditor()
    : TableEditor("MonsterEditor", "Monster Editor", ui::twipstopixels(10680), ui::twipstopixels(6825)) {
  MonsterList = new ui::ListBox(this, "MonsterList", 2);
  ui::placetwips(MonsterList, 120, 120, 2400, 6135);
  MonsterList->setcolumnwidths("28 pt;86 pt");
  // List rows count from 0 and monsters from 1, hence the added 1.
  connect(MonsterList, &ui::ListBox::Click, this,
          [this] { selectmonster(static_cast<std::int16_t>(MonsterList->listindex() + 1)); });
  // The four calls draw label numbers from one running counter, so changing their order renames
  // the ST labels.
  addbyteboxes();
  addword2();
  addword4();
  addnibbles();
  addokcancel(ui::twipstopixels(120), ui::twipstopixels(9240), ui::twipstopixels(6360),
              ui::twipstopixels(1335), ui::twipstopixels(375));
}

MonsterEditor::~MonsterEditor() = default;

QString MonsterEditor::nextlabelname() {
  return QStringLiteral("ST(%1)").arg(nextlabel++);
}

void MonsterEditor::addbyteboxes() {
  auto column = [this](const auto& fields, int left) {
    int top = 240;
    for (const ByteField& field : fields) {
      ui::TextBox* box = addfield(*this, fieldshape, {field.name, field.caption, left, top, nextlabelname()},
                                  {&subchange, byterange, [this, member = field.member](std::int32_t v) {
                                     selected().*member = static_cast<std::uint8_t>(v);
                                   }});
      top += rowstep;
      // Remembered so that selectmonster can refill the box from the same member that its handler
      // stores to.
      byteboxes.push_back({box, field.member});
    }
  };
  column(leftbytes, 2640);
  column(rightbytes, 4560);
}

void MonsterEditor::addword2() {
  Word2 = addfield(*this, fieldshape, {"Word2", "word2:", 2640, 2640, nextlabelname()});
  Space = addfield(*this, fieldshape, {"Space", "space:", 2640, 3000, nextlabelname()});
  // Word2 must exist as a PackedWord before its controls can be bound; the getter hands it the
  // word of whichever monster is selected at that moment.
  word2 = std::make_unique<PackedWord>(subchange, [this] { return selected().Word2; });
  word2->bindword(*Word2, wordrange, [this](std::int32_t v) { selected().Word2 = v; });
  word2->addfield(*Space, 0, 2, tworange, [this](std::int32_t v) { selected().set_w2_space(v); });
  for (int k = 0; k < 11; ++k) {
    const Word2Flag& flag = word2flags[k];
    auto* box = new ui::CheckBox(this, QStringLiteral("CBW2(%1)").arg(k), flag.caption);
    // The first five boxes continue the left column under Space; the sixth starts a second column
    // at top 2640, level with the Word2 box, and the eleventh ends up at 4440.
    if (k < 5)
      ui::placetwips(box, 2640, 3360 + rowstep * k, 2055, checkheight);
    else
      ui::placetwips(box, 4680, 2640 + rowstep * (k - 5), 1815, checkheight);
    CBW2[static_cast<std::size_t>(k)] = box;
    word2->addbit(*box, flag.bit, [this, set = flag.set](std::int16_t v) { (selected().*set)(v); });
  }
}

void MonsterEditor::addword4() {
  Word4 = addfield(*this, fieldshape, {"Word4", "word4:", 6600, 240, nextlabelname()});
  word4 = std::make_unique<PackedWord>(subchange, [this] { return selected().Word4; });
  word4->bindword(*Word4, wordrange, [this](std::int32_t v) { selected().Word4 = v; });
  // The boxes clamp to 0..3 before the setters see the value.
  for (const Word4Field& field : word4fields) {
    this->*field.box =
        addfield(*this, fieldshape, {field.name, field.caption, field.left, field.top, nextlabelname()});
    word4->addfield(*(this->*field.box), field.shift, 2, tworange,
                    [this, set = field.set](std::int32_t v) { (selected().*set)(v); });
  }
  for (const Word4Flag& flag : word4flags) {
    auto* box = new ui::CheckBox(this, flag.name, flag.caption);
    ui::placetwips(box, flag.left, flag.top, 1815, checkheight);
    word4->addbit(*box, flag.bit, [this, set = flag.set](std::int16_t v) { (selected().*set)(v); });
  }
}

void MonsterEditor::addnibbles() {
  for (std::size_t w = 0; w < nibblewords.size(); ++w) {
    const NibbleWord& fields = nibblewordfields[w];
    // The heading takes a number from the same counter, ahead of the labels of its four boxes.
    ui::placetwips(
        new ui::Label(this, QStringLiteral("ST(%1)").arg(nextlabel++), fields.heading, ui::Align::centre),
        fields.left, fields.top, 1815, labelheight);
    // The index w is used on both nibblewords and nibblewordfields, so the two must keep the same
    // length.
    nibblewords[w] =
        std::make_unique<PackedWord>(subchange, [this, word = fields.word] { return selected().*word; });
    for (int f = 0; f < 4; ++f) {
      const Nibble& nibble = fields.nibbles[f];
      // Row f + 1 leaves the first row to the heading. For the block at 2760 the boxes stand at
      // 3120, 3480, 3840 and 4200, and the block below starts one step later, at 4560.
      ui::TextBox* box = addfield(
          *this, fieldshape,
          {nibble.name, nibble.caption, fields.left, fields.top + rowstep * (f + 1), nextlabelname()});
      nibblewords[w]->addfield(*box, 4 * f, 4, nibblerange,
                               [this, set = nibble.set](std::int32_t v) { (selected().*set)(v); });
    }
  }
}

void MonsterEditor::init() {
  // Emptied first so that a repeated init does not add the 27 rows a second time.
  MonsterList->clearlist();
  for (int row = 0; row < 27; ++row) {
    MonsterList->additem();
    MonsterList->setcell(row, 0, QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0')));
    MonsterList->setcell(row, 1, QString::fromLatin1(monsternames[row]));
  }
  tables::file559& live = tables::gametables().f559;
  // Replaces the whole working copy, so edits that were not confirmed are dropped here. It has to
  // come before selectmonster, which shows values from the copy.
  for (std::int16_t n = 1; n <= 27; ++n)
    monsters(static_cast<std::size_t>(n)) = live.monster(n);
  selectmonster(1);
}

// Guarded: the handlers that the writes raise store nothing, so showing a
// monster never changes the working copy.
void MonsterEditor::selectmonster(std::int16_t num) {
  // Set before any control is filled, because the values shown below come from selected().
  selectedmonster = num;
  const ui::GuardScope guard(subchange);
  MonsterList->setlistindex(num - 1);
  for (const ByteBox& byte : byteboxes)
    shownumber(*byte.box, selected().*byte.member);
  word2->show();
  word4->show();
  for (const auto& nibbles : nibblewords)
    nibbles->show();
}

void MonsterEditor::confirm() {
  tables::file559& live = tables::gametables().f559;
  // Every record is written, changed or not, so the working copy also overrides changes made to
  // the live monsters since init.
  for (std::int16_t n = 1; n <= 27; ++n)
    live.monster(n) = monsters(static_cast<std::size_t>(n));
  // Called once after the loop, when all 27 records are in place, and not after each record.
  live.update();
}

} // namespace editors
