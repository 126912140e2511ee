#include "mainwindow/itempalette.h"

#include "core/drawscope.h"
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

// The custom palette for the monster whose pictures cover the item: the main
// palette with colours 9 and 10 replaced.
std::optional<std::int32_t> buildcustompalette(std::int32_t item) {
  core::graphics& store = core::thegraphics();
  tables::gametables_t& tables = tables::gametables();
  const std::int32_t custom = store.gPALETTE_CUSTOM;
  store.copypalette(store.gPALETTE_MAIN, custom);

  // Colour c at level 1 of item 558's colour table; colours 14 and 15 lie
  // beyond its 13 rows and change nothing.
  auto replace = [&](std::int32_t entry, std::uint8_t colour) {
    if (colour == 0)
      return;
    try {
      store.setpalette(
          custom, entry,
          tables::file558::palettetocolor(tables.f558.palette(static_cast<std::int16_t>(colour), 1)));
    } catch (const core::IndexFailure&) {
    }
  };

  for (std::int16_t i = 1; i <= monsters; ++i) {
    const tables::monstergraphicinfo& info = tables.f558.monstergraphicinfo(i);
    const tables::monster& monster = tables.f559.monster(i);
    const int first = info.GraphicNum + firstmonsteritem;
    const int count = 2 + (monster.w4_sideimage() != 0 ? 1 : 0) + (monster.w4_backimage() != 0 ? 1 : 0);
    if (item < first || item >= first + count)
      continue;
    // Taken before the replacements: the main palette's colour at that index.
    const std::int32_t transparent = store.getpalette(custom, info.TransparentPixel());
    replace(10, info.ColorA());
    replace(9, info.ColorB());
    return transparent;
  }
  return std::nullopt;
}

bool ismonsteritem(std::int32_t item) {
  return item >= firstmonsteritem && item <= lastmonsteritem;
}

std::int32_t itempalettenumber(std::int32_t item) {
  const core::graphics& store = core::thegraphics();
  if (item == titleitem)
    return store.gPALETTE_TITLE;
  if (item >= firstmainmenuitem && item <= lastmainmenuitem)
    return store.gPALETTE_MAINMENU;
  if (item == creditsitem)
    return store.gPALETTE_CREDITS;
  if (ismonsteritem(item))
    return store.gPALETTE_CUSTOM;
  return store.gPALETTE_MAIN;
}

} // namespace

// The palette stays current after: the picture view shows and imports in it.
std::optional<std::int32_t> applyitempalette(std::int32_t item) {
  core::thegraphics().curPalette = itempalettenumber(item);
  return ismonsteritem(item) ? buildcustompalette(item) : std::nullopt;
}

core::ItemBytes itempicturefile(std::int32_t item) {
  const core::PaletteScope kept(core::PaletteScope::keepcustom);
  applyitempalette(item);
  return core::thegraphics().img1file(item, 0);
}

void exportitempicture(std::int32_t item, const std::string& path) {
  const core::PaletteScope kept(core::PaletteScope::keepcustom);
  applyitempalette(item);
  core::thegraphics().gexport_img1(item, path, 0);
}

} // namespace mainwindow
