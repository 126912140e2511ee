/*
 * Chooses the palette an item is drawn in by its number and wraps picture exports so that the
 * choice does not outlast them. applyitempalette changes the shared store's current palette and,
 * for monster pictures, rebuilds its custom palette. The two export functions therefore create a
 * KeptPalette first, whose destructor undoes both changes, also when the export throws.
 */
#include "mainwindow/itempalette.h"

#include "core/failures.h"
#include "core/graphics.h"
#include "tables/gametables.h"

namespace mainwindow {

namespace {

constexpr int titleitem = 1;
constexpr int firstmainmenuitem = 2, lastmainmenuitem = 4;
constexpr int creditsitem = 5;
constexpr int firstmonsteritem = 446, lastmonsteritem = 531;
constexpr int monsters = 27;

// Starts from a fresh copy of the main palette, so no replacement made for an earlier monster
// remains. The first monster whose range covers the item decides; later ones are not looked at.
std::optional<std::int32_t> buildcustompalette(std::int32_t item) {
  core::graphics& store = core::thegraphics();
  tables::gametables_t& tables = tables::gametables();
  store.copypalette(store.gPALETTE_MAIN, store.gPALETTE_CUSTOM);
  store.curPalette = store.gPALETTE_CUSTOM;

  // Colour c at level 1 of item 558's colour table; colours 14 and 15 lie
  // beyond its 13 rows and change nothing.
  auto replace = [&](std::int32_t entry, std::uint8_t colour) {
    // Colour 0 means no replacement: the entry keeps the main palette's colour.
    if (colour == 0)
      return;
    try {
      store.setpalette(
          store.curPalette, entry,
          tables::file558::palettetocolor(tables.f558.palette(static_cast<std::int16_t>(colour), 1)));
    } catch (const core::IndexFailure&) {
    }
  };

  for (std::int16_t i = 1; i <= monsters; ++i) {
    const tables::monstergraphicinfo& info = tables.f558.monstergraphicinfo(i);
    const tables::monster& monster = tables.f559.monster(i);
    const int first = info.GraphicNum + firstmonsteritem;
    // Two pictures always count, the side and back images only where the monster has them.
    // GraphicNum 10 with a side image but no back image covers items 456 to 458.
    const int count = 2 + (monster.w4_sideimage() != 0 ? 1 : 0) + (monster.w4_backimage() != 0 ? 1 : 0);
    if (item < first || item >= first + count)
      continue;
    // Taken before the replacements: the main palette's colour at that index.
    const std::int32_t transparent = store.getpalette(store.curPalette, info.TransparentPixel());
    replace(10, info.ColorA());
    replace(9, info.ColorB());
    return transparent;
  }
  // No monster covers the item: the custom palette stays current as a plain copy of the main one.
  return std::nullopt;
}

} // namespace

std::optional<std::int32_t> applyitempalette(std::int32_t item) {
  core::graphics& store = core::thegraphics();
  if (item == titleitem)
    store.curPalette = store.gPALETTE_TITLE;
  else if (item >= firstmainmenuitem && item <= lastmainmenuitem)
    store.curPalette = store.gPALETTE_MAINMENU;
  else if (item == creditsitem)
    store.curPalette = store.gPALETTE_CREDITS;
  else if (item >= firstmonsteritem && item <= lastmonsteritem)
    return buildcustompalette(item);
  else
    store.curPalette = store.gPALETTE_MAIN;
  return std::nullopt;
}

KeptPalette::KeptPalette() : current(core::thegraphics().curPalette) {
  const core::graphics& store = core::thegraphics();
  for (int c = 0; c < core::palettes::colours; ++c)
    custom.push_back(store.getpalette(store.gPALETTE_CUSTOM, c));
}

// Both parts must go back, because buildcustompalette overwrites the custom colours as well as the
// current index.
KeptPalette::~KeptPalette() {
  core::graphics& store = core::thegraphics();
  for (int c = 0; c < core::palettes::colours; ++c)
    store.setpalette(store.gPALETTE_CUSTOM, c, custom[static_cast<std::size_t>(c)]);
  store.curPalette = current;
}

core::ItemBytes itempicturefile(std::int32_t item) {
  const KeptPalette kept;
  applyitempalette(item);
  // The result is made before kept is destroyed, so the item's own palette is still current while
  // the picture is encoded.
  return core::thegraphics().img1file(item, 0);
}

void exportitempicture(std::int32_t item, const std::string& path) {
  const KeptPalette kept;
  applyitempalette(item);
  core::thegraphics().gexport_img1(item, path, 0);
}

} // namespace mainwindow
