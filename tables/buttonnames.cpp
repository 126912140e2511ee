/*
 * Holds the fixed list of display names for the clickable buttons and hands it out whole through a
 * single function. The list is built at compile time and never changes, so callers share one copy
 * and need no set-up call first.
 */
#include "tables/buttonnames.h"

namespace tables {

namespace {

// The order carries the meaning: button 70, "Attack 1", is the entry at index 69. The "Unused"
// entries keep their numbers occupied; dropping one would move the names behind it to the wrong
// buttons. One entry too many does not compile, since the array size is fixed, and one too few
// trips the assertion below, but two swapped entries pass both. Buttons 15 to 28 repeat the order
// of 1 to 14, so button k + 14 is the mini counterpart of button k.
constexpr std::array<const char*, csbbuttoncount> names = {
    // 1..14: dialog buttons
    "Top left dialog button", "Top right dialog button", "Lower left dialog button",
    "Lower right dialog button", "Unused",
    "Top dialog button", "Lower left dialog button", "Lower right dialog button", "Unused",
    "Top dialog button", "Bottom dialog button", "Unused",
    "Bottom dialog button", "Unused",
    // 15..28: mini dialog buttons
    "Top left minidialog button", "Top right minidialog button", "Lower left minidialog button",
    "Lower right minidialog button", "Unused",
    "Top minidialog button", "Lower left minidialog button", "Lower right minidialog button",
    "Unused",
    "Top minidialog button", "Bottom minidialog button", "Unused",
    "Bottom minidialog button", "Unused",
    // 29..41
    "Ressurect hero button", "Reincarnate hero button", "Cancel hero button", "Unused",
    "Chest item 1", "Chest item 2", "Chest item 3", "Chest item 4", "Chest item 5",
    "Chest item 6", "Chest item 7", "Chest item 8", "Unused",
    // 42..54
    "Player 1 name", "Player 2 name", "Player 3 name", "Player 4 name",
    "Player 1 left hand", "Player 1 right hand", "Player 2 left hand", "Player 2 right hand",
    "Player 3 left hand", "Player 3 right hand", "Player 4 left hand", "Player 4 right hand",
    "Unused",
    // 55..63
    "Spell rune 1", "Spell rune 2", "Spell rune 3", "Spell rune 4", "Spell rune 5",
    "Spell rune 6", "Cast spell", "Delete rune", "Unused",
    // 64..79
    "Player 1 attack", "Player 2 attack", "Player 3 attack", "Player 4 attack", "Unused",
    "Cancel attack", "Attack 1", "Attack 2", "Attack 3", "Unused",
    "?? full screen", "?? full screen", "Unused",
    "?? viewport", "?? viewport", "Unused",
    // 80..117: inventory
    "?? full screen", "Inv Save button", "Inv Sleep", "Inv cancel", "Inv left hand",
    "Inv right hand", "Inv head", "Inv chest", "Inv legs", "Inv feet", "Inv pouch 2",
    "Inv Mouth", "Inv eye", "Inv quiver 2,1", "Inv quiver 1,2", "Inv quiver 2,2",
    "Inv necklace", "Inv pouch 1", "Inv quiver 1,1", "Inv backpack 1,1", "Inv backpack 2,2",
    "Inv backpack 2,3", "Inv backpack 2,4", "Inv backpack 2,5", "Inv backpack 2,6",
    "Inv backpack 2,7", "Inv backpack 2,8", "Inv backpack 2,9", "Inv backpack 1,2",
    "Inv backpack 1,3", "Inv backpack 1,4", "Inv backpack 1,5", "Inv backpack 1,6",
    "Inv backpack 1,7", "Inv backpack 1,8", "Inv backpack 1,9", "Inv lower right box ??",
    "Unused",
    // 118..126: movement
    "Move turn left", "Move forward", "Move turn right", "Move left", "Move back",
    "Move right", "?? viewport", "?? near full screen", "Unused",
    // 127..146: the party
    "Player 1 face", "Player 2 face", "Player 3 face", "Player 4 face", "Top left player",
    "Top right player", "Lower right player", "Lower left player", "Player 1 section",
    "Player 2 section", "Player 3 section", "Player 4 section", "Player 1 bars",
    "Player 2 bars", "Player 3 bars", "Player 4 bars", "Spell area", "Attack area",
    "?? lower left dot", "Unused",
    // 147..152
    "?? inventory status bottom", "Unused",
    "Entrance enter dungeon", "Entrance resume", "Entrance credits", "Unused",
};
// A short list would leave null names at the end.
static_assert(names[csbbuttoncount - 1] != nullptr);

} // namespace

// The reference is to static storage, so it stays valid for the whole run. Indexing with [] checks
// nothing: a caller must rule out button 0 and numbers above 152 before subtracting one.
const std::array<const char*, csbbuttoncount>& csbbuttonnames() { return names; }

} // namespace tables
