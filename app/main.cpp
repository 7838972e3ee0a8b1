// The nettlepane program. The build links in the Qt display, which installs itself before the
// entry routine runs; the program itself never names a display.
#include "app/win_main.hpp"

int main() {
    nettlepane::Entry();
}
