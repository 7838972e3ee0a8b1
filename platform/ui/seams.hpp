// platform/ui/seams.hpp: what tests may change in the UI layer. Not for the program.
#pragma once

namespace win::ui::seam {

// The next CreateWindowExA fails with ERROR_NOT_ENOUGH_MEMORY, as when the system is out of
// window resources.
void FailNextWindowCreation();

}  // namespace win::ui::seam
