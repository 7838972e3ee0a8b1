// tests/support/message_log.hpp: a window class whose procedure writes down what it is sent,
// for tests of the UI layer's message order.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/types.hpp"

namespace testing_support {

struct Logged {
    win::HWND window;
    win::UINT message;
    win::WPARAM wParam;
    win::LPARAM lParam;
};

// Everything "LoggedClass" windows were sent, in order. WM_COMMANDs go on to the default
// handling like everything else; what a test wants from the procedure it sets in onMessage.
std::vector<Logged>& MessageLog();
// Registers "LoggedClass" (once per process) and makes a top-level window of it, 900 x 700 with
// a caption and a frame.
win::HWND MakeLoggedWindow();
// The messages of the log with this number, in order: WM_COMMAND words and the like.
std::vector<win::WPARAM> WParamsOf(win::UINT message);

}  // namespace testing_support
