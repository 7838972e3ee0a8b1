// The nettlepane program. Without a display backend of its own the process has the console's:
// the first listing runs, and the loop ends at once, since no input can come.
#include "app/win_main.hpp"

int main() {
    nettlepane::Entry();
}
