#pragma once

#include "editors/placement/decorationplacementeditor.h"

namespace editors {

// Where the 60 wall decorations hang in the dungeon view: the 8 groups' 13
// placements (side views in the halls, front views on the walls ahead) and
// the group of each decoration.
class WallDecorationGraphicInfoEditor final : public DecorationPlacementEditor {
  Q_OBJECT

public:
  WallDecorationGraphicInfoEditor();

protected:
  QString decorationname(std::int32_t d) const override;
  void drawwalls() override;
  ViewDepth depth() const override;
  std::int32_t picture(bool& mirrored) const override;
  tables::decorationinfo& liveplacement(std::int16_t g, std::int16_t l) override;
  std::uint8_t livegroup(std::int32_t d) const override;
  void setlivegroup(std::int32_t d, std::uint8_t g) override;
};

} // namespace editors
