// platform/ui/message_box.hpp: modal message boxes, shown by the current display backend.
#pragma once
#include "platform/ui/types.hpp"

namespace win {

// Shows text under caption (null caption: the default one, "Error") with the buttons of type and
// returns the answer. A null owner makes the box ownerless.
int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type);

}  // namespace win
