// platform/kernel/large_pages.hpp: asking the system to back a large block with large pages.
#pragma once
#include <cstddef>

namespace win {

// A hint for a block about to be filled whole (a file read into it): the system may back its
// whole large pages with 2 MiB pages, so that filling it takes one fault per 2 MiB instead of
// one per 4 KiB. Blocks too small to hold a large page, and systems that decline, are left as
// they are; the block's contents and lifetime do not change.
void PreferLargePages(void* block, size_t bytes);

}  // namespace win
