// platform/ui/resources.hpp: stock fonts, icons and cursors.
#pragma once
#include "platform/ui/backend.hpp"
#include "platform/ui/types.hpp"

namespace win {

// The stock fonts (OEM_FIXED_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT, SYSTEM_FONT,
// SYSTEM_FIXED_FONT, DEFAULT_GUI_FONT); null for any other number, which this layer has not.
HGDIOBJ GetStockObject(int object);
// An icon of the module's resources by number, or with no module the system's application
// icon (IDI_APPLICATION); null with ERROR_RESOURCE_NAME_NOT_FOUND otherwise. The same
// resource gives the same handle each time.
HICON LoadIconA(HINSTANCE module, const char* name);
// The system's arrow (IDC_ARROW) with no module; null with ERROR_RESOURCE_NAME_NOT_FOUND
// otherwise.
HCURSOR LoadCursorA(HINSTANCE module, const char* name);

namespace ui {

// Puts an icon among the program's own resources under id, as a linked-in resource would be;
// the image must live as long as the process. Returns true, so a file can register its icon
// while the program starts.
bool AddIconResource(WORD id, const IconImage* image);

namespace detail {
// The facts of a stock font; false for a handle that is none.
bool FontFactsOf(HFONT font, FontFacts* facts);
}  // namespace detail

}  // namespace ui

}  // namespace win
