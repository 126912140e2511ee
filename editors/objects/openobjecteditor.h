#pragma once

#include "editors/objects/objecteditorbase.h"

#include <cstdint>

class QWidget;

namespace editors {

// Opens a new editor of object n's category (Food, Armor, Weapon, else Misc),
// loaded, telling opener on Ok, shown modeless.
ObjectEditorBase* openObjectEditor(std::int16_t n, Opener kind, QWidget* opener);

} // namespace editors
