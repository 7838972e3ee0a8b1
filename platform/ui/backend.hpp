// platform/ui/backend.hpp: the narrow interface between the UI layer and what draws it.
#pragma once
#include "platform/ui/types.hpp"

namespace win::ui {

class DisplayBackend {
public:
    virtual ~DisplayBackend() = default;
    // Shows a modal box and returns the answer (IDOK, IDCANCEL, IDYES, IDNO).
    virtual int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type) = 0;
};

// The backend in use; the console one (caption and text to stderr, the default answer) until
// another is installed.
DisplayBackend& CurrentBackend();
void SetBackend(DisplayBackend* backend);  // null restores the console backend

}  // namespace win::ui
