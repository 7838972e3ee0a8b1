// platform/ui/queue.hpp: the queue's inside, shared by GetMessageA and the message box's loop.
#pragma once
#include "platform/ui/types.hpp"

namespace win::ui::detail {

enum class Taken { kMessage, kQuit, kEmpty };

// Takes the next queued message for the filter without waiting. kQuit (with the WM_QUIT record
// filled in) only once the queue holds nothing for the filter and a quit was asked for; the
// quit stays asked for when keepQuit is set, for a loop further out.
Taken TakeMessage(MSG* message, HWND window, UINT first, UINT last, bool keepQuit);
// Asks the backend for input; false when it has none.
bool WaitForInput();
// Queues a message; ahead puts it before everything queued.
void PostInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool ahead);
// Stands for the window of a queued key message until the message is taken: then the focus (or
// the active window) has it, so keys typed after a click go where the click put the focus.
inline HWND const kKeyboardFocus = reinterpret_cast<HWND>(uintptr_t{1});

}  // namespace win::ui::detail
