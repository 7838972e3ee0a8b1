// app/globals.hpp: the program's handles, each set once and never released.
#pragma once
#include "platform/ui/types.hpp"

namespace nettlepane {

extern win::HINSTANCE hInstance;  // the program's module, set by the entry routine
extern win::HACCEL hAccel;        // Ctrl+S and Esc, read by the message loop
extern win::HMENU hMenuBar;
extern win::HMENU hFileMenu;
extern win::HMENU hEditMenu;
extern win::HFONT hFont;  // the proportional stock font of the buttons and the static pane
extern win::HWND hList;
extern win::HWND hPushMe;
extern win::HWND hSayHi;
extern win::HWND hStatic;
extern win::HWND hRich;

// Control identifiers and the commands of the menu and the accelerators.
constexpr int kListId = 2000;
constexpr int kPushMeId = 2001;
constexpr int kSayHiId = 2002;
constexpr int kStaticId = 2003;
constexpr int kRichId = 2004;
constexpr int kNewCommand = 1000;
constexpr int kSaveCommand = 1001;
constexpr int kCopyCommand = 1100;
constexpr int kCloseCommand = 27;

// The program's icon resource.
constexpr win::WORD kProgramIcon = 32512;

}  // namespace nettlepane
