// platform/ui/window.hpp: window classes and windows: creation, destruction, default handling,
// text, geometry, visibility and the keyboard focus.
#pragma once
#include "platform/ui/types.hpp"

namespace win {

// Registers a class; 0 with ERROR_CLASS_ALREADY_EXISTS for a name taken (case-insensitive),
// ERROR_INVALID_PARAMETER for a wrong record size, no procedure or no name.
ATOM RegisterClassExA(const WNDCLASSEXA* windowClass);

// Creates a window and sends it WM_CREATE (a CREATESTRUCTA in lParam) and then WM_SIZE. A child
// (WS_CHILD) takes its control identifier from the menu argument. Null with
// ERROR_CANNOT_FIND_WND_CLASS for an unknown class, ERROR_TLW_WITH_WSCHILD for a child without
// a parent, ERROR_INVALID_WINDOW_HANDLE for a parent that is gone; null too when WM_CREATE
// answers -1 (the window is destroyed again).
HWND CreateWindowExA(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                     int x, int y, int width, int height, HWND parent, HMENU menu,
                     HINSTANCE instance, void* param);

// Takes the focus out of the window's tree, sends WM_DESTROY to it and then to its children,
// and forgets them all. FALSE with ERROR_INVALID_WINDOW_HANDLE for a window that is gone.
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
HWND GetParent(HWND window);
HWND GetDlgItem(HWND parent, int id);  // the child with that control identifier
int GetDlgCtrlID(HWND window);

// The default answers: WM_CLOSE destroys the window, WM_SETTEXT/WM_GETTEXT/WM_GETTEXTLENGTH
// keep its text, WM_SETFONT/WM_GETFONT its font, WM_SETREDRAW its redraw flag,
// WM_SYSCOMMAND SC_CLOSE sends WM_CLOSE; everything else answers 0.
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Shows or hides the window; returns whether it was visible before.
BOOL ShowWindow(HWND window, int command);
BOOL IsWindowVisible(HWND window);
// Places the window (a child relative to its parent's client area); widths and heights are
// kept as given, negative ones included. A change of size sends WM_SIZE.
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL GetClientRect(HWND window, RECT* rect);
BOOL GetWindowRect(HWND window, RECT* rect);  // as placed: left, top, left + width, top + height

// Moves the keyboard focus: WM_KILLFOCUS to the window losing it, WM_SETFOCUS to the one
// gaining it. Returns the window that had it; null with ERROR_INVALID_WINDOW_HANDLE for a window
// that is gone. Null takes the focus away.
HWND SetFocus(HWND window);
HWND GetFocus();

// The window's text through WM_SETTEXT; FALSE with ERROR_INVALID_WINDOW_HANDLE for a window
// that is gone. A null text empties it. The 16-bit form is kept as given beside its 8-bit
// (code page 1252) form.
BOOL SetWindowTextA(HWND window, const char* text);
BOOL SetWindowTextW(HWND window, const char16_t* text);
// Copy up to maxCount - 1 characters and a terminator; return the characters copied (0 and
// ERROR_INVALID_WINDOW_HANDLE for a window that is gone).
int GetWindowTextA(HWND window, char* buffer, int maxCount);
int GetWindowTextW(HWND window, char16_t* buffer, int maxCount);
int GetWindowTextLengthA(HWND window);

}  // namespace win
