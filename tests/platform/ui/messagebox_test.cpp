/*
 * Checks the requests that msgbox builds without opening a dialog. The fixture installs a provider
 * that records each request and returns a preset answer, so a test sets the answer, calls msgbox
 * and then inspects the record.
 */
#include "platform/ui/messagebox.h"

#include "qtapp.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class MessageBoxTest : public ::testing::Test {
protected:
  void SetUp() override {
    qtapp();
    // The provider captures this fixture, so it must not stay installed after the test; TearDown
    // puts the previous one back.
    previous = ui::setmessageprovider([this](const ui::MessageRequest& request) {
      shown.push_back(request);
      return answer;
    });
  }
  void TearDown() override { ui::setmessageprovider(previous); }

  ui::MessageProvider previous;
  std::vector<ui::MessageRequest> shown;
  ui::MessageResult answer = ui::MessageResult::ok;
};

TEST_F(MessageBoxTest, DefaultsToTheProgramTitleOkButtonAndNoIcon) {
  EXPECT_EQ(ui::msgbox("Invalid Directory"), ui::MessageResult::ok);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Invalid Directory");
  EXPECT_EQ(shown[0].title, "ORVEL");
  EXPECT_EQ(shown[0].icon, ui::MessageIcon::none);
  EXPECT_EQ(shown[0].buttons, ui::MessageButtons::ok);
}

TEST_F(MessageBoxTest, PassesIconButtonsTitleAndReturnsTheAnswer) {
  answer = ui::MessageResult::no;
  EXPECT_EQ(ui::msgbox("Replace?", ui::MessageIcon::question, ui::MessageButtons::yesno, "Checking..."),
            ui::MessageResult::no);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].icon, ui::MessageIcon::question);
  EXPECT_EQ(shown[0].buttons, ui::MessageButtons::yesno);
  EXPECT_EQ(shown[0].title, "Checking...");
}

TEST_F(MessageBoxTest, AnEmptyTitleStillShowsTheProgramTitle) {
  // A null string counts as an empty title here and gives way to the program title.
  ui::msgbox("x", ui::MessageIcon::critical, ui::MessageButtons::ok, QString());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "ORVEL");
}

TEST_F(MessageBoxTest, SettingAProviderReturnsTheOneItReplaces) {
  int second = 0;
  // The value returned is the fixture's own recorder. It has to go back before this test ends,
  // since the new provider refers to a local counter. After that, "b" reaches the recorder while
  // the counter stays at 1.
  ui::MessageProvider mine = ui::setmessageprovider([&](const ui::MessageRequest&) {
    ++second;
    return ui::MessageResult::cancel;
  });
  EXPECT_EQ(ui::msgbox("a"), ui::MessageResult::cancel);
  ui::setmessageprovider(mine);
  ui::msgbox("b");
  EXPECT_EQ(second, 1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "b");
}

} // namespace
