#pragma once
// Every message box and every message of the data code counted instead of
// shown while this lives, so that a benchmark never waits on a dialog.

#include "core/messages.h"
#include "platform/ui/messagebox.h"

namespace benchapp {

class CountedMessages {
public:
  CountedMessages() {
    previousbox_ = ui::setmessageprovider([this](const ui::MessageRequest&) {
      ++count_;
      return ui::MessageResult::ok;
    });
    previousmessages_ = core::setmessagehandler([this](const std::string&, core::MessageIcon) { ++count_; });
  }
  ~CountedMessages() {
    core::setmessagehandler(previousmessages_);
    ui::setmessageprovider(previousbox_);
  }
  CountedMessages(const CountedMessages&) = delete;
  CountedMessages& operator=(const CountedMessages&) = delete;

  int count() const { return count_; }
  void reset() { count_ = 0; }

private:
  ui::MessageProvider previousbox_;
  core::MessageHandler previousmessages_;
  int count_ = 0;
};

} // namespace benchapp
