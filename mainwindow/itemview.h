#pragma once

#include "core/graphics.h"

#include <cstdint>

namespace mainwindow {

// Opens a new, modeless view of item i filled by its init; nothing for an
// item outside the open file.
template <class View> View* openitemview(std::int32_t i) {
  if (i < 0 || i >= core::thegraphics().numitems)
    return nullptr;
  auto* view = new View();
  view->itemnum = static_cast<std::int16_t>(i);
  view->init();
  view->showmodeless();
  return view;
}

} // namespace mainwindow
