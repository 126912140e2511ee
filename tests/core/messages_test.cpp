/*
 * Checks that a handler given to setmessagehandler receives the texts in order, and that putting
 * back the handler it returned ends the recording.
 */
#include "core/messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Messages, RecorderSeesEveryMessageAndCanBeRemoved) {
  std::vector<std::string> shown;
  auto previous =
      core::setmessagehandler([&](const std::string& text, core::MessageIcon) { shown.push_back(text); });
  core::showmessage("first");
  core::showmessage("second");
  core::setmessagehandler(previous);
  core::showmessage("unseen");
  EXPECT_EQ(shown, (std::vector<std::string>{"first", "second"}));
}
