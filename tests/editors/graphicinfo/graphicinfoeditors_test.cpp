#include "tests/editors/tableeditorsuite.h"

#include "tables/gametables.h"

namespace editortests {
namespace {

INSTANTIATE_TEST_SUITE_P(GraphicInfoEditors, TableEditorsTest,
                         ::testing::Values(EditedBox{
                             "GIMonsters", "Byte0",
                             [] { return int{tables::gametables().f558.monstergraphicinfo(1).Byte0}; }}),
                         entryname);

} // namespace
} // namespace editortests
