/*
 * Checks that the installed adapter turns core messages into message box requests: a recording
 * provider takes the place of the real boxes, the core side sends three messages, and the recorded
 * requests are compared field by field.
 */
#include "mainwindow/messageadapter.h"

#include "core/messages.h"
#include "platform/ui/messagebox.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(MessageAdapter, DataCodeMessagesBecomeBoxesWithTheProgramTitle) {
  std::vector<ui::MessageRequest> shown;
  const ui::MessageProvider previous = ui::setmessageprovider([&](const ui::MessageRequest& request) {
    shown.push_back(request);
    return ui::MessageResult::ok;
  });
  mainwindow::installmessageadapter();

  core::showmessage("Tobble is not installed correctly.\r\n\r\nReg_Tobbledll.bat",
                    core::MessageIcon::critical);
  core::showmessage("CAUTION: Incorrect Dungeon size:  562 != 563");
  core::showmessage("caf\xC3\xA9"); // UTF-8 text

  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].icon, ui::MessageIcon::critical);
  EXPECT_EQ(shown[0].text, "Tobble is not installed correctly.\r\n\r\nReg_Tobbledll.bat");
  EXPECT_EQ(shown[0].title, "ORVEL");
  EXPECT_EQ(shown[0].buttons, ui::MessageButtons::ok);
  EXPECT_EQ(shown[1].icon, ui::MessageIcon::none);
  EXPECT_EQ(shown[2].text, QString::fromUtf8("caf\xC3\xA9"));
  // The recording provider refers to the local vector, so it is replaced before that vector goes
  // out of scope.
  ui::setmessageprovider(previous);
  core::setmessagehandler({});
}

} // namespace
