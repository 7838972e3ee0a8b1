/*
 * Gives tests a window class whose procedure appends every message to one process-wide log before
 * the default handling. MakeLoggedWindow registers the class on its first call only, and WParamsOf
 * filters the log by message number. Nothing here clears the log, so entries pile up across
 * windows and calls.
 */
#include "tests/support/message_log.hpp"

#include "platform/ui/window.hpp"

namespace testing_support {

namespace {

win::LRESULT LoggingProc(win::HWND window, win::UINT message, win::WPARAM wParam,
                         win::LPARAM lParam) {
    MessageLog().push_back({window, message, wParam, lParam});
    return win::DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

std::vector<Logged>& MessageLog() {
    // A function-local static is built on first use and lives for the process, so the procedure
    // can log from any window.
    static std::vector<Logged> log;
    return log;
}

win::HWND MakeLoggedWindow() {
    static const bool registered = [] {
        win::WNDCLASSEXA c{};
        c.cbSize = sizeof c;
        c.lpfnWndProc = LoggingProc;
        c.lpszClassName = "LoggedClass";
        return win::RegisterClassExA(&c) != 0;
    }();
    (void)registered;
    return win::CreateWindowExA(0, "LoggedClass", "logged", win::WS_OVERLAPPEDWINDOW, 0, 0, 900,
                                700, nullptr, nullptr, nullptr, nullptr);
}

std::vector<win::WPARAM> WParamsOf(win::UINT message) {
    std::vector<win::WPARAM> found;
    for (const Logged& l : MessageLog()) {
        if (l.message == message) found.push_back(l.wParam);
    }
    return found;
}

}  // namespace testing_support
