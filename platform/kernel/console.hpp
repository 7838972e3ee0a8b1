// platform/kernel/console.hpp: standard handles and the console key wait.
#pragma once
#include "platform/kernel/types.hpp"

namespace win {

// The handle for STD_INPUT_HANDLE, STD_OUTPUT_HANDLE or STD_ERROR_HANDLE; WriteFile and
// ReadFile accept it.
HANDLE GetStdHandle(DWORD which);
// Discards typed-ahead input when the handle is a terminal; TRUE otherwise too.
BOOL FlushConsoleInputBuffer(HANDLE input);
// One key from standard input: raw mode on a terminal, one byte otherwise. Cursor and function
// keys arrive as two calls, a prefix (0 or 224) and the key's code, as on Windows. -1 at the end
// of the input.
int _getch();

}  // namespace win
