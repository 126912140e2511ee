/*
 * Chooses the editor class by the object's category, then loads and shows a new window.
 */
#include "editors/objects/openobjecteditor.h"

#include "editors/objects/armoreditor.h"
#include "editors/objects/foodeditor.h"
#include "editors/objects/miscobjecteditor.h"
#include "editors/objects/weaponeditor.h"
#include "tables/file556.h"

namespace editors {

namespace {

ObjectEditorBase* neweditor(std::int16_t n) {
  const std::string category = tables::file556::objtype(n);
  if (category == "Food")
    return new FoodEditor();
  if (category == "Armor")
    return new ArmorEditor();
  if (category == "Weapon")
    return new WeaponEditor();
  return new MiscObjectEditor();
}

} // namespace

ObjectEditorBase* openObjectEditor(std::int16_t n, Opener kind, QWidget* opener) {
  ObjectEditorBase* editor = neweditor(n);
  // init reads the record that itemnum names, so the number must be set first.
  editor->itemnum = n;
  editor->init();
  editor->setopener(kind, opener);
  editor->showmodeless();
  // The pointer is good only until the window closes, which deletes it.
  return editor;
}

} // namespace editors
