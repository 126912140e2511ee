#pragma once

#include <functional>
#include <string>

namespace core {

// Start-up: makes sure the codec library can be used (else shows the
// installation message, critical icon, and returns non-zero without calling
// showmainwindow), notes the program folder, opens the debug log when it is
// on, calls showmainwindow (which creates and shows the main window without
// blocking) and fills the default object names. Returns 0 when the program
// goes on; the caller then runs its event loop.
int Main(const std::function<void()>& showmainwindow);

// The folder that holds the program, without a trailing separator; set by
// Main (and available before it from /proc/self/exe).
const std::string& apppath();

// The debug log (apppath/debug.txt). It is switched off, so all three return
// at once and no file is ever created.
void opendebuglog();
void debuglog(const std::string& text);
void closedebuglog();

} // namespace core
