/*
 * Builds numbered row texts for spell types and their results. The type picks one of three result
 * tables, and a number beyond the chosen table still gets a text, so that rows and numbers stay
 * equal.
 */
#include "editors/rules/spellnames.h"

#include <array>
#include <span>

namespace editors {

namespace {

constexpr std::array<const char*, 4> typenames = {"Unknown", "Needs a Flask", "Missile Launcher",
                                                  "Durational"};

// In the three result tables an entry's position is its result number, so inserting or moving one
// renames those after it.
constexpr const char* flaskresults[] = {
    "Mon Potion A", "Um Potion", "Des Potion",  "Ven Potion",  "Sar Potion",       "Zo Potion",
    "Ros Potion",   "Ku Potion", "Dane Potion", "Neta Potion", "Antivenom Potion", "Mon Potion B",
    "Ya Potion",    "EE Potion", "Vi Potion",   "Water Flask", "Kath Bomb",        "Pew Bomb",
    "Ra Bomb",      "Full Bomb", "Empty Flask"};
constexpr const char* missileresults[] = {"Fireball", "Poison Blob?", "Lightning",   "Dispel",
                                          "Zo Spell", "Unknown",      "Poison Bolt", "Poison Cloud"};
constexpr const char* durationalresults[] = {
    "Powerful Light", "Darkness",         "See Through Walls",    "Invisability", "Magic Shield",
    "Light",          "Magic Footprints", "Create Item ZoKathRa", "Fire Shield"};

std::span<const char* const> namedresults(int type) {
  switch (type) {
  case 1:
    return flaskresults;
  case 2:
    return missileresults;
  case 3:
    return durationalresults;
  // Other types have no table; the empty span makes all their results read Unknown.
  default:
    return {};
  }
}

QString numbered(int row, const char* name) {
  return QStringLiteral("%1 %2").arg(row, 2, 10, QLatin1Char('0')).arg(QLatin1String(name));
}

} // namespace

QString spelltypename(int type) {
  // Entry 0 doubles as the fallback: type 5 reads "05 Unknown".
  return numbered(type, type >= 0 && type < static_cast<int>(typenames.size())
                            ? typenames[static_cast<std::size_t>(type)]
                            : typenames[0]);
}

QString spellresultname(int type, int result) {
  const std::span<const char* const> named = namedresults(type);
  // For type 2, result 7 reads "07 Poison Cloud" and result 8, past the eight entries, "08
  // Unknown".
  return numbered(result, result >= 0 && result < static_cast<int>(named.size())
                              ? named[static_cast<std::size_t>(result)]
                              : "Unknown");
}

} // namespace editors
