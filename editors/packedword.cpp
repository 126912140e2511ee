/*
 * Keeps several controls showing the same integer word. Each control is remembered and its change
 * signal connected to a handler that takes the shared guard, stores through the given setter, then
 * rewrites the other controls from a fresh get_(). The rewriting happens with the guard held, so
 * handlers it sets off return before they store.
 */
#include "editors/packedword.h"

#include "platform/ui/checkbox.h"
#include "platform/ui/guard.h"
#include "platform/ui/textbox.h"

namespace editors {

PackedWord::PackedWord(bool& guard, std::function<std::int32_t()> get)
    : guard_(guard), get_(std::move(get)) {}

void PackedWord::bindword(ui::TextBox& box, Range range, std::function<void(std::int32_t)> set) {
  wordbox_ = &box;
  QObject::connect(&box, &ui::TextBox::Change, &box, [this, &box, range, set = std::move(set)] {
    const ui::GuardScope guard(guard_);
    if (!guard)
      return;
    set(readnumber(box, range));
    stored(&box);
  });
}

void PackedWord::addbit(ui::CheckBox& box, int bit, std::function<void(std::int16_t)> setter) {
  // The handlers capture this and stay connected as long as the box lives, so the PackedWord must
  // outlive the signals of its boxes.
  bits_.push_back({&box, bit, false});
  connectbit(box, std::move(setter));
}

void PackedWord::addclearbit(ui::CheckBox& box, int bit, std::function<void(std::int16_t)> setter) {
  bits_.push_back({&box, bit, true});
  connectbit(box, std::move(setter));
}

void PackedWord::connectbit(ui::CheckBox& box, std::function<void(std::int16_t)> setter) {
  QObject::connect(&box, &ui::CheckBox::Click, &box, [this, &box, setter = std::move(setter)] {
    const ui::GuardScope guard(guard_);
    if (!guard)
      return;
    setter(static_cast<std::int16_t>(box.value()));
    stored(&box);
  });
}

void PackedWord::addfield(ui::TextBox& box, int shift, int width, Range range,
                          std::function<void(std::int32_t)> setter) {
  fields_.push_back({&box, shift, width});
  QObject::connect(&box, &ui::TextBox::Change, &box, [this, &box, range, setter = std::move(setter)] {
    const ui::GuardScope guard(guard_);
    if (!guard)
      return;
    setter(readnumber(box, range));
    stored(&box);
  });
}

void PackedWord::stored(const QObject* source) {
  showexcept(source);
  if (after_)
    after_();
}

void PackedWord::showexcept(const QObject* source) {
  const std::int32_t word = get_();
  if (wordbox_ && wordbox_ != source)
    shownumber(*wordbox_, word);
  // An inverted bit that is clear gives 0 != 1 and ticks the box.
  for (const Bit& bit : bits_)
    if (bit.box != source)
      bit.box->setvalue(((word >> bit.bit) & 1) != (bit.inverted ? 1 : 0));
  // Word 0x5A with shift 4 and width 3 gives 5 & 7 = 5. width must stay below 31, or computing the
  // mask overflows an int.
  for (const Field& field : fields_)
    if (field.box != source)
      shownumber(*field.box, (word >> field.shift) & ((1 << field.width) - 1));
}

} // namespace editors
