#pragma once

#include "platform/gdi/gdi.h"

namespace core {

// What the item store needs of the main window: the device context with
// which its memory drawing context is made compatible. Valid while the main
// window exists.
class MainSurface {
public:
  virtual HDC hDC() = 0;

protected:
  ~MainSurface() = default;
};

} // namespace core
