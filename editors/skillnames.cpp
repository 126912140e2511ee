/*
 * Holds the names of skill levels and skills, and fills a chooser from either table.
 */
#include "editors/skillnames.h"

#include "platform/ui/dropdown.h"

namespace editors {

const std::array<const char*, 16> skilllevelnames = {
    "---",    "neophyte",  "novice",    "apprentice", "journeyman", "craftsman", "artisan",   "adept",
    "expert", "l1 master", "l2 master", "l3 master",  "l4 master",  "l5 master", "l6 master", "archmaster"};

const std::array<const char*, 20> skillnames = {
    "00 - Fighter 1", "01 - Ninja 1",   "02 - Priest 1",  "03 - Wizard 1", "04 - Fighter 2",
    "05 - Fighter 3", "06 - Fighter 4", "07 - Fighter 5", "08 - Ninja 2",  "09 - Ninja 3",
    "10 - Ninja 4",   "11 - Ninja 5",   "12 - Priest 2",  "13 - Priest 3", "14 - Priest 4",
    "15 - Priest 5",  "16 - Wizard 2",  "17 - Wizard 3",  "18 - Wizard 4", "19 - Wizard 5"};

template <std::size_t N> void fillchooser(ui::DropDown& chooser, const std::array<const char*, N>& names) {
  // Without clearing, a second fill would append its rows and break the match of row and value.
  chooser.clearlist();
  for (const char* name : names)
    chooser.additem(QString::fromLatin1(name));
}

// The template's body is visible only in this source file, so each array length in use is
// instantiated here; another length needs its own line to link.
template void fillchooser(ui::DropDown&, const std::array<const char*, 16>&);
template void fillchooser(ui::DropDown&, const std::array<const char*, 20>&);

} // namespace editors
