#include "editors/numericbox.h"

#include "core/fieldclamp.h"
#include "core/numbertext.h"
#include "platform/ui/guard.h"
#include "platform/ui/textbox.h"

#include <optional>

namespace editors {

void shownumber(ui::TextBox& box, std::int64_t value) {
  box.field().settext(core::blankednumber(value));
}

std::int32_t readnumber(ui::TextBox& box, Range range) {
  return range.clamp == Clamp::int16 ? core::clampint(box.field(), range.min, range.max)
                                     : core::clamplong(box.field(), range.min, range.max);
}

void bindnumber(ui::TextBox& box, bool* guard, Range range, std::function<void(std::int32_t)> store,
                std::function<void()> refresh) {
  QObject::connect(&box, &ui::TextBox::Change, &box,
                   [&box, guard, range, store = std::move(store), refresh = std::move(refresh)] {
                     std::optional<ui::GuardScope> held;
                     if (guard) {
                       held.emplace(*guard);
                       if (!*held)
                         return;
                     }
                     store(readnumber(box, range));
                     if (refresh)
                       refresh();
                   });
}

} // namespace editors
