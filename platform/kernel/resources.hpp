// platform/kernel/resources.hpp: the program's string resources. A program brings its own string
// table (for instance one compiled in) and registers it once; the loads then read from it.
#pragma once
#include <cstddef>
#include <string_view>

#include "platform/kernel/types.hpp"

namespace win {

// One string of the table: its identifier and its 16-bit text. An empty text is no string.
struct StringResource {
    WORD id;
    std::u16string_view text;
};

// Makes entries the program module's string table, in place of any before (count 0: none). The
// entries are not copied, so they must outlive every load, as a table compiled in does. Where an
// identifier appears twice, the first entry holds.
void SetStringTable(const StringResource* entries, size_t count);

// Copies string id of module (the program's; null names it too) into buffer, cut to
// bufferMax - 1 characters, and terminates it; returns the characters copied. A missing or
// empty string copies nothing, terminates the buffer and returns 0 with the last error set to
// ERROR_RESOURCE_NAME_NOT_FOUND, or ERROR_RESOURCE_TYPE_NOT_FOUND when the program has no table.
// A bufferMax below 1 gives 0 (ERROR_INVALID_PARAMETER); another module, 0 (ERROR_INVALID_HANDLE).
int LoadStringW(HINSTANCE module, UINT id, WCHAR* buffer, int bufferMax);
// The same in code page 1252, where a character it lacks becomes '?'.
int LoadStringA(HINSTANCE module, UINT id, char* buffer, int bufferMax);

}  // namespace win
