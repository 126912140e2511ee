#pragma once

#include "editors/objects/objecteditorbase.h"

#include <cstdint>

namespace editors {

// The editor of the eight food objects (157..164): the shared fields and the
// object's food value.
class FoodEditor final : public ObjectEditorBase {
  Q_OBJECT

public:
  FoodEditor();

  std::uint16_t foodval = 0;
  ui::TextBox* FoodValue = nullptr;

protected:
  void loadrecord() override;
  void showrecord() override;
  void writerecord() override;

private:
  std::int16_t foodnumber() const { return static_cast<std::int16_t>(itemnum - 156); }
};

} // namespace editors
