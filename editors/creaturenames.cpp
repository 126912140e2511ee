/*
 * Defines the one shared table of creature names that the header declares, as plain string
 * literals that live for the whole run.
 */
#include "editors/creaturenames.h"

namespace editors {

// The position in the list is the creature type, counted from 0: "Scorpion" is 0, "Ruster" 5,
// "Unrecognized Type" 25 and "Grey Lord" 26. Inserting or reordering a name would therefore shift
// the names of the types after it. The size is fixed at 27: an extra name does not compile, but a
// missing one does, and leaves a null pointer in the last place.
const std::array<const char*, 27> creaturenames = {"Scorpion",
                                                   "Slime Devil",
                                                   "Giggler",
                                                   "Flying Eye",
                                                   "Hellhound",
                                                   "Ruster",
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

} // namespace editors
