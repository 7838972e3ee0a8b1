// app/window_proc.hpp: the main window's procedure: its menu, accelerators, controls, layout
// and commands.
#pragma once
#include "platform/ui/types.hpp"

namespace nettlepane {

// Answers WM_CREATE, WM_COMMAND, WM_SIZE and WM_DESTROY with 0; hands the rest to
// DefWindowProcA.
win::LRESULT WndProc(win::HWND window, win::UINT message, win::WPARAM wParam, win::LPARAM lParam);

// The acknowledgements box's text and caption.
extern const char kAcknowledgements[];
extern const char kAcknowledgementsCaption[];

}  // namespace nettlepane
