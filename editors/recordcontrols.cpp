/*
 * Fills two-column record lists and turns their clicks into record numbers, row 0 standing for
 * record 1.
 */
#include "editors/recordcontrols.h"

#include "platform/ui/guard.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"

namespace editors {

void fillrecordlist(ui::ListBox& list, std::span<const char* const> names) {
  fillrecordlist(list, static_cast<int>(names.size()),
                 [names](int k) { return QString::fromLatin1(names[static_cast<std::size_t>(k)]); });
}

void fillrecordlist(ui::ListBox& list, int count, const std::function<QString(int)>& name) {
  list.clearlist();
  for (int k = 0; k < count; ++k) {
    const int row = list.additem();
    list.setcell(row, 0, QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0')));
    list.setcell(row, 1, name(k));
  }
}

// select runs with the guard held, so a Click it raises by setting the list's row returns at once.
// The guard is kept by reference and must outlive the list.
void bindrecordlist(ui::ListBox& list, bool& guard, std::function<void(std::int16_t)> select) {
  QObject::connect(&list, &ui::ListBox::Click, &list, [&list, &guard, select = std::move(select)] {
    const ui::GuardScope held(guard);
    if (!held)
      return;
    select(static_cast<std::int16_t>(list.listindex() + 1));
  });
}

} // namespace editors
