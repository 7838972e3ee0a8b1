// platform/ui/message_box.hpp: modal message boxes, shown by the current display backend.
#pragma once
#include "platform/ui/types.hpp"

namespace win {

// Shows text under caption (null caption: the default one, "Error") with the buttons of type and
// returns the answer. A null owner makes the box ownerless. Until the answer comes, the box's
// own loop dispatches every other window's messages; a quit asked for meanwhile, or a backend
// with no more input, ends the box with its default answer (the quit stays asked for).
int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type);

}  // namespace win
