/*
 * Runs the shared table editor tests on five boxes, each paired with a lambda that reads the
 * edited value straight from the loaded game tables. The entry both opens the editor and names the
 * test, so it must be unique.
 */
#include "tests/editors/tableeditorsuite.h"

#include "tables/gametables.h"

namespace editortests {
namespace {

// The lambdas read the tables anew on each call, so they see the state after Ok or reopening.
INSTANTIATE_TEST_SUITE_P(
    RulesEditors, TableEditorsTest,
    ::testing::Values(
        EditedBox{"Doors", "Strength", [] { return int{tables::gametables().f559.door(1).Strength}; }},
        EditedBox{"MonsterDrops", "Item",
                  [] { return int{tables::gametables().f559.monsterdrop(1).itemnum()}; }},
        EditedBox{"Runes", "ManaMultipliers(0)", [] { return int{tables::gametables().f560.rune(1)}; }},
        EditedBox{"Monsters", "IdNum", [] { return int{tables::gametables().f559.monster(1).IdNum}; }},
        EditedBox{"Spells", "Rune1", [] { return int{tables::gametables().f560.Spell(1).Rune1}; }}),
    [](const ::testing::TestParamInfo<EditedBox>& info) { return std::string(info.param.entry); });

} // namespace
} // namespace editortests
