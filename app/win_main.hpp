// app/win_main.hpp: the start and the end of the process: the entry routine, the main window
// and its message loop.
#pragma once
#include "platform/ui/types.hpp"

namespace nettlepane {

// Sets hInstance, runs WinMain and ends the process with its result.
[[noreturn]] void Entry();

// Registers "MyClass", creates and shows the main window and runs the loop until WM_QUIT;
// returns the quit's code. Uses only the instance: the window is always shown normally.
// When the class cannot be registered or the window cannot be created, says so in a box of one
// line and returns 1, rather than wait on a loop no window feeds.
int WinMain(win::HINSTANCE instance, win::HINSTANCE previous, char* commandLine, int show);

}  // namespace nettlepane
