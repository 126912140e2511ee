/*
 * Keeps a table of object names that one call fills from built-in constants and that is then read
 * by object number. Objects count from 1 while the constants are indexed from 0, so the table has
 * one slot more than the constants and the fill shifts by one. Nothing here forces the fill to
 * come before the first read; a read that comes too early yields empty text instead of a failure.
 */
#include "core/objectnames.h"

#include "core/failures.h"

#include <array>

namespace core {

namespace {
// Sizes both arrays and bounds the fill and the lookup. Surplus names fail to compile, but a
// missing one would leave a null pointer at the end of defaultnames, which initobjnames would
// assign to a std::string, so change this together with the list.
constexpr int objectcount = 180;

// Object 3 and 14 share a name; object 12 lacks its closing parenthesis in
// the game data, and the name export compares against it as it is.
constexpr std::array<const char*, objectcount> defaultnames = {
    "OPEN SCROLL", "CHEST", "MON POTION(STAMINA)", "UM POTION", "DES POTION", "VEN POTION(POISON)",
    "SAR POTION", "ZO POTION", "ROS POTION(DEXTERITY)", "KU POTION(STRENGTH)", "DANE POTION(WISDOM)",
    "NETA POTION(VITALITY", "ANTIVENIN(CURE POISON)", "MON POTION(STAMINA)", "YA POTION(MAGIC SHIELD)",
    "EE POTION(MANA)", "VI POTION(HEALTH)", "WATER FLASK", "KATH BOMB", "PEW BOMB", "RA BOMB", "FUL BOMB",
    "EMPTY FLASK", "EYE OF TIME", "STORMRING", "TORCH", "FLAMITT", "STAFF OF CLAWS", "STORM", "RA BLADE",
    "THE FIRESTAFF", "DAGGER", "FALCHION", "SWORD", "RAPIER", "BITER", "SAMURAI SWORD", "SIDE SPLITTER",
    "DIAMOND EDGE", "VORPAL BLADE", "DRAGON FANG", "AXE", "EXECUTIONER", "MACE", "MACE OF ORDER",
    "MORNINGSTAR", "CLUB", "STONE CLUB", "CLAW BOW", "CROSSBOW", "ARROW", "SLAYER", "SLING", "ROCK",
    "POISON DART", "THROWING STAR", "STICK", "STAFF", "WAND", "TEOWAND", "YEW STAFF", "STAFF OF IRRA",
    "CROSS OF NETA", "SERPENT STAFF", "DRAGON SPIT", "SCEPTRE OF LYF", "HORN OF FEAR", "SPEEDBOW",
    "THE FIRESTAFF+", "CAPE", "CLOAK OF NIGHT", "TATTERED PANTS", "SANDALS", "LEATHER BOOTS",
    "TATTERED SHIRT", "ROBE", "FINE ROBE(TOP)", "FINE ROBE(BOTTOM)", "KIRTLE", "SILK SHIRT", "TABARD",
    "GUNNA", "ELVEN DOUBLET", "ELVEN HUKE", "ELVEN BOOTS", "LEATHER JERKIN", "LEATHER PANTS",
    "SUEDE BOOTS", "BLUE PANTS", "TUNIC", "GHI", "GHI TROUSERS", "CALISTA", "CROWN OF NERRA",
    "BEZERKER HELM", "HELMET", "BASINET", "NETA SHIELD", "CRYSTAL SHIELD", "WOODEN SHIELD",
    "SMALL SHIELD", "MAIL AKETON", "LEG MAIL", "MITHRAL AKETON", "MITHRAL MAIL", "CASQUE 'N COIF",
    "HOSEN", "ARMET", "TORSO PLATE", "LEG PLATE", "FOOT PLATE", "SAR SHIELD", "HELM OF RA", "PLATE OF RA",
    "POLEYN OF RA", "GREAVE OF RA", "SHIELD OF RA", "DRAGON HELM", "DRAGON PLATE", "DRAGON POLEYN",
    "DRAGON GREAVE", "DRAGON SHIELD", "DEXHELM", "FLAMEBAIN", "POWERTOWERS", "BOOTS OF SPEED", "HALTER",
    "COMPASS", "WATERSKIN", "JEWEL SYMAL", "ILLUMULET", "ASHES", "BONES(PARTY)", "SAR COIN",
    "SILVER COIN", "GOR COIN", "IRON KEY", "KEY OF B", "SOLID KEY", "SQUARE KEY", "TOURQUOISE KEY",
    "CROSS KEY", "ONYX KEY", "SKELETON KEY", "GOLD KEY", "WINGED KEY", "TOPAZ KEY", "SAPPHIRE KEY",
    "EMERALD KEY", "RUBY KEY", "RA KEY", "MASTER KEY", "BOULDER", "BLUE GEM", "ORANGE GEM", "GREEN GEM",
    "APPLE", "CORN", "BREAD", "CHEESE", "SCREAMER SLICE", "WORM ROUND", "SHANK", "DRAGON STEAK",
    "GEM OF AGES", "EKKHARD CROSS", "MOONSTONE", "THE HELLION", "PENDANT FERAL", "MAGIC BOX(BLUE)",
    "MAGIC BOX(GREEN)", "MIRROR OF DAWN", "ROPE", "RABBIT'S FOOT", "CORBUM", "CHOKER", "LOCK PICKS",
    "MAGNIFIER", "ZOKATHRA SPELL", "BONES"};

// Entry 0 stays empty.
std::array<std::string, objectcount + 1>& names() {
  // Constructed on the first call, so the table exists even if another file's static
  // initialisation asks for a name.
  static std::array<std::string, objectcount + 1> table;
  return table;
}
} // namespace

void initobjnames() {
  // n = 1 takes defaultnames[0], "OPEN SCROLL", and n = 180 takes defaultnames[179], "BONES".
  // Starting at 0 would read before the first constant.
  for (int n = 1; n <= objectcount; ++n)
    names()[static_cast<std::size_t>(n)] = defaultnames[static_cast<std::size_t>(n - 1)];
}

std::string getobjname(std::int16_t n) {
  // The test must precede the cast below, which would turn -1 into a huge index. 180 is accepted
  // because the table has 181 entries.
  if (n < 0 || n > objectcount)
    throw RangeFailure("object number out of range");
  return names()[static_cast<std::size_t>(n)];
}

} // namespace core
