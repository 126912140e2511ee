#pragma once

#include "editors/placement/decorationplacementeditor.h"

#include <array>

namespace editors {

// Where the 12 door decorations sit on a closed door: the 4 groups'
// placements at D3, D2 and D1, counted from the closed door's corner, and
// the group of each decoration; the door shown is one of the four kinds.
class DoorDecorationGraphicInfoEditor final : public DecorationPlacementEditor {
  Q_OBJECT

public:
  DoorDecorationGraphicInfoEditor();

  void selectdoor(std::int32_t n);

  // The door kind shown (1 to 4), for the preview only.
  std::int32_t selecteddoor = 1;
  ui::ListBox* CGDoorList = nullptr;

protected:
  QString decorationname(std::int32_t d) const override;
  void drawwalls() override;
  ViewDepth depth() const override;
  QPoint origin() const override;
  std::int32_t picture(bool& mirrored) const override;
  tables::decorationinfo& liveplacement(std::int16_t g, std::int16_t l) override;
  std::uint8_t livegroup(std::int32_t d) const override;
  void setlivegroup(std::int32_t d, std::uint8_t g) override;
  void initextra() override;

private:
  // The closed door's top-left corner at D3, D2 and D1, read by each init.
  std::array<QPoint, 3> doororigins{};
};

} // namespace editors
