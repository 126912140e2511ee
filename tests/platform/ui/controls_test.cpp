/*
 * Checks when the check box, drop-down and list box raise Click, and how GuardScope behaves when
 * nested. The tables run in order on a single control, so a case starts from the state that the
 * one before it left. The controls differ on setting the current value again: only the drop-down
 * raises Click for it.
 */
#include "platform/ui/checkbox.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/guard.h"
#include "platform/ui/listbox.h"

#include "qtapp.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Counts the Click signals that an action on a control raises.
template <class Control> int clicks(Control& control, const std::function<void()>& action) {
  int count = 0;
  // The slot runs directly inside the signal, so the count is complete when the action returns.
  // The connection must end here, because the lambda refers to a local.
  const QMetaObject::Connection counting = QObject::connect(&control, &Control::Click, [&] { ++count; });
  action();
  QObject::disconnect(counting);
  return count;
}

TEST(CheckBox, ClickComesForEveryChangeOfTheValueAndOnlyThen) {
  qtapp();
  ui::CheckBox box(nullptr, "MirroredRandomly", "mirrored randomly");
  struct Case {
    const char* what;
    std::function<void()> action;
    int clicks;
    int value;
  };
  // The order matters: the user's click turns 1 into 0, which leaves the last case nothing to
  // change.
  const Case cases[] = {
      {"set by code", [&] { box.setvalue(1); }, 1, 1},
      {"set to the same value", [&] { box.setvalue(1); }, 0, 1},
      {"toggled by the user", [&] { box.click(); }, 1, 0},
      {"cleared again", [&] { box.setvalue(0); }, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(clicks(box, c.action), c.clicks) << c.what;
    EXPECT_EQ(box.value(), c.value) << c.what;
  }
}

TEST(DropDown, ClickComesForEveryPickAndSetButNeverForFilling) {
  qtapp();
  ui::DropDown list(nullptr, "CBItem");
  struct Case {
    const char* what;
    std::function<void()> action;
    int clicks;
    int row;
  };
  // Row -1 means that no row is chosen. Row 7 of 3 takes the choice away without a Click. In the
  // case after it the single Click comes from setting row 2, and adding "d" leaves that row
  // chosen.
  const Case cases[] = {
      {"adding rows", [&] { list.additem("a"), list.additem("b"), list.additem("c"); }, 0, -1},
      {"set by code", [&] { list.setlistindex(1); }, 1, 1},
      {"set to the same row", [&] { list.setlistindex(1); }, 1, 1},
      {"picked by the user, the same row", [&] { emit list.activated(1); }, 1, 1},
      {"a row outside the list", [&] { list.setlistindex(7); }, 0, -1},
      {"adding to a list with a row", [&] { list.setlistindex(2), list.additem("d"); }, 1, 2},
      {"clearing", [&] { list.clearlist(); }, 0, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(clicks(list, c.action), c.clicks) << c.what;
    EXPECT_EQ(list.listindex(), c.row) << c.what;
  }
}

TEST(ListBox, ClickComesOnlyWhenTheRowChanges) {
  qtapp();
  ui::ListBox list(nullptr, "DoorList", 2);
  for (int i = 0; i < 4; ++i)
    list.additem();
  EXPECT_EQ(clicks(list, [&] { list.setlistindex(2); }), 1);
  EXPECT_EQ(clicks(list, [&] { list.setlistindex(2); }), 0);
  // Row 2 is still chosen here, so losing it by clearing raises no Click.
  EXPECT_EQ(clicks(list, [&] { list.clearlist(); }), 0);
}

// A handler that sets the list's row from inside its own Click runs once more
// at most: the second set is to the current row.
TEST(ListBox, AHandlerSettingItsOwnRowDoesNotRecurse) {
  qtapp();
  ui::ListBox list(nullptr, "DoorList", 2);
  for (int i = 0; i < 4; ++i)
    list.additem();
  // Counts every run of the handler and never goes down, so 1 at the end means that the inner set
  // raised no second Click.
  int depth = 0;
  QObject::connect(&list, &ui::ListBox::Click, [&] {
    ++depth;
    list.setlistindex(list.listindex());
  });
  list.setlistindex(3);
  EXPECT_EQ(depth, 1);
}

TEST(GuardScope, OnlyTheOuterScopeEntersAndClearsTheFlag) {
  bool subchange = false;
  {
    const ui::GuardScope outer(subchange);
    // A scope is true only if it found the flag clear and set it itself.
    EXPECT_TRUE(outer);
    {
      const ui::GuardScope inner(subchange);
      EXPECT_FALSE(inner);
    }
    // The inner scope has ended by now and has left alone the flag that it did not set.
    EXPECT_TRUE(subchange);
  }
  EXPECT_FALSE(subchange);
}

} // namespace
