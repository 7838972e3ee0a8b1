// platform/ui/box_text.hpp: what every display backend shares about a message box.
#pragma once
#include "platform/ui/types.hpp"

namespace win::ui {

// The caption a box shows: the given one, or "Error" for none.
const char* CaptionOrDefault(const char* caption);
// The answer of the box's default button (the first one unless MB_DEFBUTTON2 or 3 says otherwise).
int DefaultAnswer(UINT type);
// Writes "caption\ntext\n" to standard error, so a console and a death test see the box.
void WriteBoxToStderr(const char* text, const char* caption);

}  // namespace win::ui
