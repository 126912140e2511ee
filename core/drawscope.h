#pragma once

#include "core/graphics.h"

#include <cstdint>

namespace core {

// Makes a palette current for the draws of one scope and puts back the
// palette that was current before, so that what a window draws never
// depends on what another window drew last:
//   const core::PaletteScope palette(store.gPALETTE_MAIN);
// Scopes nest; each puts back what it found, also when a draw throws.
class PaletteScope {
public:
  explicit PaletteScope(std::int32_t palette, graphics& store = thegraphics())
      : store_(store), previous_(store.curPalette) {
    store_.curPalette = palette;
  }
  ~PaletteScope() { store_.curPalette = previous_; }
  PaletteScope(const PaletteScope&) = delete;
  PaletteScope& operator=(const PaletteScope&) = delete;

private:
  graphics& store_;
  std::int32_t previous_;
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
