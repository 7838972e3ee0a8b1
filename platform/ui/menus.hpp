// platform/ui/menus.hpp: menus, the menu bar and accelerator tables.
#pragma once
#include "platform/ui/types.hpp"

namespace win {

HMENU CreateMenu();
// Appends an item: a command (MF_STRING, item is its command number), a sub-menu (MF_POPUP,
// item is the menu handle) or a separator. FALSE with ERROR_INVALID_MENU_HANDLE for a menu
// that is none.
BOOL AppendMenuA(HMENU menu, UINT flags, uintptr_t item, const char* text);
// Gives a top-level window its menu bar (null removes it); the client area shrinks by the bar.
BOOL SetMenu(HWND window, HMENU menu);
HMENU GetMenu(HWND window);

// A table of count records; null with ERROR_INVALID_PARAMETER for none.
HACCEL CreateAcceleratorTableA(const ACCEL* entries, int count);
// For a key down (FVIRTKEY entries, with exactly the entry's Shift, Ctrl and Alt held) or a
// typed character (the other entries) that the table holds, sends WM_COMMAND with the entry's
// command and 1 in the high word to the window and returns 1; 0 otherwise.
int TranslateAcceleratorA(HWND window, HACCEL table, const MSG* message);

}  // namespace win
