#pragma once

#include "core/graphics.h"

#include <cstdint>
#include <vector>

namespace core {

// Makes a palette current for the draws of one scope and puts back the
// palette that was current before, so that what a window draws never
// depends on what another window drew last:
//   const core::PaletteScope palette(store.gPALETTE_MAIN);
// Code that also fills the shared custom palette for itself (the item tools,
// a picture in its own palette) keeps that too, and chooses the palette inside:
//   const core::PaletteScope kept(core::PaletteScope::keepcustom);
// Scopes nest; each puts back what it found, also when a draw throws.
class PaletteScope {
public:
  struct KeepCustom {};
  static constexpr KeepCustom keepcustom{};

  explicit PaletteScope(std::int32_t palette, graphics& store = thegraphics())
      : store_(store), previous_(store.curPalette) {
    store_.curPalette = palette;
  }
  // Keeps the current palette and the colours of the custom palette; sets nothing.
  explicit PaletteScope(KeepCustom, graphics& store = thegraphics())
      : store_(store), previous_(store.curPalette) {
    custom_.reserve(palettes::colours);
    for (int c = 0; c < palettes::colours; ++c)
      custom_.push_back(store_.getpalette(store_.gPALETTE_CUSTOM, c));
  }
  ~PaletteScope() {
    for (std::size_t c = 0; c < custom_.size(); ++c)
      store_.setpalette(store_.gPALETTE_CUSTOM, static_cast<std::int32_t>(c), custom_[c]);
    store_.curPalette = previous_;
  }
  PaletteScope(const PaletteScope&) = delete;
  PaletteScope& operator=(const PaletteScope&) = delete;

private:
  graphics& store_;
  std::int32_t previous_;
  std::vector<std::int32_t> custom_; // empty unless the custom palette is kept
};

// Sets the mirror flag for the draws of one scope and puts back the flag it
// found (0 at rest). A drawgrect inside clears the flag as it always does.
class MirrorScope {
public:
  explicit MirrorScope(bool mirrored, graphics& store = thegraphics())
      : store_(store), previous_(store.gMirrored) {
    store_.setmirrored(mirrored ? 1 : 0);
  }
  ~MirrorScope() { store_.setmirrored(previous_); }
  MirrorScope(const MirrorScope&) = delete;
  MirrorScope& operator=(const MirrorScope&) = delete;

private:
  graphics& store_;
  std::int32_t previous_;
};

} // namespace core
