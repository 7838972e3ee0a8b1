// platform/ui/window.hpp: the window object and its text.
#pragma once
#include <string>

#include "platform/ui/types.hpp"

namespace win {

// A window as the kernel of the UI layer knows it. Windows are created by the UI layer; this
// object holds what every window has: its text, kept both as 8-bit (code page 1252) and 16-bit
// text, so each of the A and W calls reads what the other wrote.
struct WindowObject {
    std::string text;
    std::u16string wideText;
};

// Sets the window's text; FALSE with ERROR_INVALID_HANDLE for a null window. A null text
// empties it.
BOOL SetWindowTextA(HWND window, const char* text);
BOOL SetWindowTextW(HWND window, const char16_t* text);
// Copies up to maxCount - 1 characters and a terminator; returns the characters copied (0 and
// ERROR_INVALID_HANDLE for a null window).
int GetWindowTextA(HWND window, char* buffer, int maxCount);
int GetWindowTextLengthA(HWND window);

}  // namespace win
