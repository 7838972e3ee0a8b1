// platform/ui/qt/install.hpp: putting the Qt display in use. No toolkit type here, so a program's
// platform setup can include it.
#pragma once

namespace win::qt {

// Makes the Qt display the layer's backend. The toolkit itself starts when the first window or
// box is made; without a display to show them on the process prints one line and exits with 1.
void InstallDisplay();

}  // namespace win::qt
