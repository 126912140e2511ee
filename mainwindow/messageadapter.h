#pragma once

namespace mainwindow {

// Routes the data code's messages (core::showmessage) to the window message
// boxes, so they show as real boxes, or go to a test's recorder.
void installmessageadapter();

} // namespace mainwindow
