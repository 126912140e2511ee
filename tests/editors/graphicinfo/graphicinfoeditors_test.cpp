/*
 * Runs the shared table editor tests on the monster, item and missile graphic editors, with one
 * text box of record 1 for each.
 */
#include "tests/editors/tableeditorsuite.h"

#include "tables/gametables.h"

namespace editortests {
namespace {

// The parameters exist before a test loads its file, so lambdas fetch the stored byte when called.
INSTANTIATE_TEST_SUITE_P(
    GraphicInfoEditors, TableEditorsTest,
    ::testing::Values(
        EditedBox{"GIMonsters", "Byte0",
                  [] { return int{tables::gametables().f558.monstergraphicinfo(1).Byte0}; }},
        EditedBox{"GIItems", "GraphicOffset",
                  [] { return int{tables::gametables().f558.itemgraphicinfo(1).GraphicOffset}; }},
        EditedBox{"GIMissiles", "GraphicOffset",
                  [] { return int{tables::gametables().f558.missilegraphicinfo(1).GraphicOffset}; }}),
    entryname);

} // namespace
} // namespace editortests
