// The thread's queue and the calls of the message loop.
#include "platform/ui/messages.hpp"

#include <array>
#include <deque>

#include "platform/kernel/error.hpp"
#include "platform/ui/queue.hpp"
#include "platform/ui/window.hpp"
#include "platform/ui/window_object.hpp"

namespace win {

namespace ui::detail {

namespace {

// Posted messages wait in FIFO order. A quit is kept as a flag and code outside the deque, so it
// is delivered only once nothing posted matches. keyDown is indexed by virtual key.
struct Queue {
    std::deque<MSG> posted;
    bool quitAsked = false;
    int quitCode = 0;
    std::array<bool, 256> keyDown{};
};

Queue& TheQueue() {
    static auto* queue = new Queue;
    return *queue;
}

// A null filter window matches any message. Otherwise the message's window, or any window whose
// parent chain reaches the filter, matches. A range of 0, 0 takes any message; any other range is
// inclusive, so first = last = WM_CLOSE takes only WM_CLOSE.
bool Matches(const MSG& m, HWND window, UINT first, UINT last) {
    if (window != nullptr && m.hwnd != window) {
        // A filter window takes its children's messages too.
        const WindowObject* w = Find(m.hwnd);
        while (w != nullptr && w->handle != window) w = Find(w->parent);
        if (w == nullptr) return false;
    }
    return (first == 0 && last == 0) || (m.message >= first && m.message <= last);
}

// Keys of 256 and up are ignored so the array index stays in range. Only taking changes the state,
// never posting, so GetKeyState follows what the loop has actually seen.
void TrackKeys(const MSG& m) {
    if (m.wParam >= 256) return;
    if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) TheQueue().keyDown[m.wParam] = true;
    if (m.message == WM_KEYUP || m.message == WM_SYSKEYUP) TheQueue().keyDown[m.wParam] = false;
}

}  // namespace

// Scans from the front and takes the first match, leaving the rest in order. On the way it drops
// messages whose window is gone and keyboard messages that no window can take, even when they do
// not match the filter.
Taken TakeMessage(MSG* message, HWND window, UINT first, UINT last, bool keepQuit) {
    Queue& q = TheQueue();
    for (auto it = q.posted.begin(); it != q.posted.end();) {
        // A copy: a keyboard message left in the queue keeps kKeyboardFocus and is resolved again,
        // perhaps to another window, when it is next looked at.
        MSG m = *it;
        if (m.hwnd == kKeyboardFocus) {
            m.hwnd = GetFocus();
            if (m.hwnd == nullptr) m.hwnd = ActiveWindow();
            if (m.hwnd == nullptr) {
                it = q.posted.erase(it);  // no window takes keys
                continue;
            }
        } else if (m.hwnd != nullptr && Find(m.hwnd) == nullptr) {
            it = q.posted.erase(it);  // its window is gone
            continue;
        }
        if (!Matches(m, window, first, last)) {
            ++it;
            continue;
        }
        *message = m;
        q.posted.erase(it);
        TrackKeys(*message);
        // A WM_QUIT that was posted like any other message also ends the loop.
        return message->message == WM_QUIT ? Taken::kQuit : Taken::kMessage;
    }
    if (q.quitAsked) {
        // With keepQuit the flag survives delivery, so after a message box's loop ends on it, the
        // program's own loop still sees the quit.
        q.quitAsked = keepQuit;
        *message = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0, 0, {0, 0}};
        return Taken::kQuit;
    }
    return Taken::kEmpty;
}

bool WaitForInput() {
    // Any answer other than kMore counts as the backend having no more input.
    return CurrentBackend().WaitForInput() == Input::kMore;
}

void PostInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool ahead) {
    MSG m{window, message, wParam, lParam, 0, {0, 0}};
    // Only a front insert lets a message overtake what is already waiting; TranslateMessage uses
    // it so WM_CHAR comes right after its key down.
    if (ahead) {
        TheQueue().posted.push_front(m);
    } else {
        TheQueue().posted.push_back(m);
    }
}

}  // namespace ui::detail

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ui::detail::WindowObject* w = ui::detail::Find(window);
    if (w == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    // Calls the procedure directly, bypassing the queue, key tracking and the kInputFocus handling
    // in DispatchMessageA.
    return w->proc(window, message, wParam, lParam);
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A null window is allowed: the message goes to the thread and has no window to check.
    if (window != nullptr && ui::detail::Find(window) == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    ui::detail::PostInput(window, message, wParam, lParam, false);
    return TRUE;
}

// Sets only the flag and code: a second call replaces the code, and nothing enters the queue.
void PostQuitMessage(int code) {
    ui::detail::Queue& q = ui::detail::TheQueue();
    q.quitAsked = true;
    q.quitCode = code;
}

BOOL GetMessageA(MSG* message, HWND window, UINT first, UINT last) {
    if (message == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    if (window != nullptr && ui::detail::Find(window) == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return -1;
    }
    for (;;) {
        switch (ui::detail::TakeMessage(message, window, first, last, false)) {
            case ui::detail::Taken::kMessage:
                return TRUE;
            case ui::detail::Taken::kQuit:
                return FALSE;
            case ui::detail::Taken::kEmpty:
                break;
        }
        // When input ends, a WM_QUIT with kInputEndedExitCode is made up here; quitAsked is left
        // as it was.
        if (!ui::detail::WaitForInput()) {
            *message =
                MSG{nullptr, WM_QUIT, static_cast<WPARAM>(ui::kInputEndedExitCode), 0, 0, {0, 0}};
            return FALSE;
        }
    }
}

BOOL TranslateMessage(const MSG* message) {
    if (message == nullptr) return FALSE;
    // Example: key 'A' gives 1 with Ctrl held, 65 with only Shift and 97 with neither. Digits type
    // nothing under Ctrl and ignore Shift. Any other key down types nothing but still returns
    // TRUE.
    const bool alt = message->message == WM_SYSKEYDOWN;
    if (message->message != WM_KEYDOWN && !alt) {
        return message->message == WM_KEYUP || message->message == WM_SYSKEYUP;
    }
    const WPARAM key = message->wParam;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    int typed = -1;
    if (key >= 'A' && key <= 'Z') {
        typed = control ? static_cast<int>(key - 'A' + 1)
                : shift ? static_cast<int>(key)
                        : static_cast<int>(key + 32);
    } else if (key >= '0' && key <= '9' && !control) {
        typed = static_cast<int>(key);
    } else if (key == VK_SPACE || key == VK_RETURN || key == VK_ESCAPE || key == VK_BACK ||
               key == VK_TAB) {
        typed = static_cast<int>(key);
    }
    if (typed >= 0) {
        // The character reuses the key down's lParam and goes ahead of everything queued, so it is
        // the very next message taken.
        ui::detail::PostInput(message->hwnd, alt ? WM_SYSCHAR : WM_CHAR, static_cast<WPARAM>(typed),
                              message->lParam, true);
    }
    return TRUE;
}

LRESULT DispatchMessageA(const MSG* message) {
    if (message == nullptr) return 0;
    ui::detail::WindowObject* w = ui::detail::Find(message->hwnd);
    if (w == nullptr) return 0;
    // Input the system itself carries out, as it does for a click that moves the focus.
    if (message->message == ui::detail::kInputFocus) {
        SetFocus(message->hwnd);
        return 0;
    }
    return w->proc(message->hwnd, message->message, message->wParam, message->lParam);
}

SHORT GetKeyState(int virtualKey) {
    // Out-of-range keys read as up. -0x8000 sets only the high bit, which is the only bit any
    // caller here tests.
    if (virtualKey < 0 || virtualKey >= 256) return 0;
    return ui::detail::TheQueue().keyDown[static_cast<size_t>(virtualKey)]
               ? static_cast<SHORT>(-0x8000)
               : SHORT{0};
}

}  // namespace win
