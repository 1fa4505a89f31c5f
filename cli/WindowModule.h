#pragma once

namespace augurix {

// The windows live in a module of their own (libaugurix_gui.so), loaded only when the
// program opens a window, so that --today and the other early commands start with QtCore
// alone instead of Qt's GUI, Widgets and D-Bus libraries. This is the module's one entry
// point, exported under WindowModuleEntry; it runs the program and returns its exit status.
using RunWindowsFunction = int(int *argc, char **argv);
inline constexpr char WindowModuleEntry[] = "augurix_run_windows";

// Finds and loads the window module, then runs the program with its windows. Returns the
// exit status, or 1 with a message on standard error when the module cannot be loaded.
int RunWindowModule(int &argc, char **argv);

} // namespace augurix
