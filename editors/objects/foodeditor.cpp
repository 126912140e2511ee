/*
 * Edits one food object's value in a 16-bit working copy: loadrecord fills it, showrecord displays
 * it, typing changes it and writerecord stores it in item 559.
 */
#include "editors/objects/foodeditor.h"

#include "editors/numericbox.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

namespace editors {

FoodEditor::FoodEditor() : ObjectEditorBase("FoodEditor", "Food Editor", 471, 287, 256) {
  FoodValue = addfield(*this, fieldshape, {"FoodValue", "food value:", 264, 32, "ST(5)"},
                       {&subchange, {Clamp::int32, 0, 65535}, [this](std::int32_t v) {
                          foodval = static_cast<std::uint16_t>(v);
                        }});
}

void FoodEditor::loadrecord() {
  // Foods count from 1: object 157 reads food 1, object 164 food 8.
  foodval = static_cast<std::uint16_t>(tables::gametables().f559.FoodValue(foodnumber()));
}

void FoodEditor::showrecord() {
  shownumber(*FoodValue, foodval);
}

void FoodEditor::writerecord() {
  tables::gametables().f559.setfoodvalue(foodnumber(), foodval);
}

} // namespace editors
