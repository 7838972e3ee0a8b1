// platform/ui/messages.hpp: sending and posting messages, the thread's queue and the loop's
// calls: GetMessageA, TranslateMessage, DispatchMessageA, and the keyboard state.
#pragma once
#include "platform/ui/types.hpp"

namespace win {

// Calls the window's procedure at once and returns its answer; 0 with
// ERROR_INVALID_WINDOW_HANDLE for a window that is gone.
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Queues a message for the window (null: for the thread itself); FALSE with
// ERROR_INVALID_WINDOW_HANDLE for a window that is gone.
BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Asks the loop to end: once the queue is empty, GetMessageA returns 0 with WM_QUIT and code.
void PostQuitMessage(int code);

// Takes the next message for the window (null: any) within [first, last] (0, 0: any), waiting
// for the display backend's input while there is none. Returns 0 for WM_QUIT: after
// PostQuitMessage, or with wParam kInputEndedExitCode once the backend has no more input.
// Messages for windows that are gone are dropped. -1 for a filter window that is gone.
BOOL GetMessageA(MSG* message, HWND window, UINT first, UINT last);
// For a key down at a key that types a character, queues WM_CHAR (WM_SYSCHAR with Alt) ahead of
// everything else. TRUE for key messages.
BOOL TranslateMessage(const MSG* message);
// Hands the message to its window's procedure and returns the answer.
LRESULT DispatchMessageA(const MSG* message);
// The key's state as the messages taken so far left it: the high bit set while it is down.
SHORT GetKeyState(int virtualKey);

}  // namespace win
