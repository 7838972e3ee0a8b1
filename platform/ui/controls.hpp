// platform/ui/controls.hpp: the layer's control classes "listbox", "button" and "static", and
// the library that adds "RichEdit20A".
#pragma once
#include "platform/ui/types.hpp"

namespace win {

// "RichEd20.dll" (any case) registers the class "RichEdit20A" and returns its module handle;
// any other name gives null with ERROR_MOD_NOT_FOUND. The library is never unloaded.
HMODULE LoadLibraryA(const char* name);

namespace ui::detail {

// Registers "listbox", "button" and "static"; later calls do nothing.
void RegisterControlClasses();

}  // namespace ui::detail

}  // namespace win
