#pragma once
// The compiled-in type library ORVEL_ADDON_TOBBLELib 1.0: its interfaces,
// methods, dispatch identities and classes.

#include "platform/com/typelib.h"

namespace tobble {

const com::TypeLibDesc& typelibrary();

} // namespace tobble
