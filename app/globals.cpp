/*
 * Defines the program's shared handles, each null until Entry or the main window's WM_CREATE
 * handler sets it.
 */
#include "app/globals.hpp"

namespace nettlepane {

win::HINSTANCE hInstance = nullptr;
win::HACCEL hAccel = nullptr;
win::HMENU hMenuBar = nullptr;
win::HMENU hFileMenu = nullptr;
win::HMENU hEditMenu = nullptr;
win::HFONT hFont = nullptr;
win::HWND hList = nullptr;
win::HWND hPushMe = nullptr;
win::HWND hSayHi = nullptr;
win::HWND hStatic = nullptr;
win::HWND hRich = nullptr;

}  // namespace nettlepane
