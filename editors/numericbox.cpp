/*
 * Moves numbers between text boxes and the code that stores them. bindnumber ties a box's Change
 * to readnumber, which clamps the text through BoxField, and passes the result to the caller's
 * store.
 */
#include "editors/numericbox.h"

#include "core/fieldclamp.h"
#include "core/numbertext.h"
#include "core/textfield.h"
#include "platform/ui/guard.h"
#include "platform/ui/textbox.h"

#include <optional>

namespace editors {
namespace {

// A text box as the field clamps see it.
class BoxField final : public core::TextField {
public:
  explicit BoxField(ui::TextBox& box) : box_(box) {}
  std::string text() const override { return box_.text().toStdString(); }
  void settext(const std::string& text) override { box_.setText(QString::fromStdString(text)); }
  void movecarettoend() override { box_.movecarettoend(); }

private:
  ui::TextBox& box_;
};

} // namespace

void shownumber(ui::TextBox& box, std::int64_t value) {
  box.setText(QString::fromStdString(core::blankednumber(value)));
}

std::int32_t readnumber(ui::TextBox& box, Range range) {
  BoxField field(box);
  return range.clamp == Clamp::int16 ? core::clampint(field, range.min, range.max)
                                     : core::clamplong(field, range.min, range.max);
}

// The box is also the connection's context, so the handler goes when the box does. A guard is kept
// as a pointer and must live as long as that.
void bindnumber(ui::TextBox& box, bool* guard, Range range, std::function<void(std::int32_t)> store,
                std::function<void()> refresh) {
  QObject::connect(&box, &ui::TextBox::Change, &box,
                   [&box, guard, range, store = std::move(store), refresh = std::move(refresh)] {
                     // Held until the handler returns, and taken before the read: if the clamp
                     // rewrites the text, the Change this raises finds the guard set and stops.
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
