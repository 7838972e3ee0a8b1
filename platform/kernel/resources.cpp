// The program's string table and the loads from it.
#include "platform/kernel/resources.hpp"

#include "platform/kernel/code_page.hpp"
#include "platform/kernel/error.hpp"
#include "platform/kernel/process.hpp"

namespace win {

namespace {

// The registered table is not owned by this file. SetStringTable keeps a null table and size 0
// together.
const StringResource* table = nullptr;
size_t tableSize = 0;

// The text of string id, or an empty view after setting the last error the load reports.
std::u16string_view Find(HINSTANCE module, UINT id) {
    if (module != nullptr && module != GetModuleHandleA(nullptr)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return {};
    }
    if (tableSize == 0) {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return {};
    }
    // The scan stops at the first entry with the id, so a later duplicate is never reached. An
    // empty text there ends the search as a missing string.
    for (size_t i = 0; i < tableSize; ++i) {
        if (table[i].id != id) continue;
        if (!table[i].text.empty()) return table[i].text;
        break;
    }
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return {};
}

// The characters that fit with the terminator.
size_t Fitting(std::u16string_view text, int bufferMax) {
    // Usable has already required bufferMax >= 1, so room is at least 0. A bufferMax of 1 copies
    // nothing and leaves only the terminator.
    const size_t room = static_cast<size_t>(bufferMax) - 1;
    return text.size() < room ? text.size() : room;
}

bool Usable(const void* buffer, int bufferMax) {
    if (buffer != nullptr && bufferMax >= 1) return true;
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
}

}  // namespace

void SetStringTable(const StringResource* entries, size_t count) {
    table = count == 0 ? nullptr : entries;
    tableSize = table == nullptr ? 0 : count;
}

int LoadStringW(HINSTANCE module, UINT id, WCHAR* buffer, int bufferMax) {
    if (!Usable(buffer, bufferMax)) return 0;
    // When the find fails, the view is empty: the buffer gets just a terminator, 0 is returned,
    // and Find's error stays set.
    const std::u16string_view text = Find(module, id);
    const size_t n = Fitting(text, bufferMax);
    for (size_t i = 0; i < n; ++i) buffer[i] = text[i];
    buffer[n] = 0;
    return static_cast<int>(n);
}

int LoadStringA(HINSTANCE module, UINT id, char* buffer, int bufferMax) {
    if (!Usable(buffer, bufferMax)) return 0;
    const std::u16string_view text = Find(module, id);
    const size_t n = Fitting(text, bufferMax);
    // Each 16-bit unit is converted on its own.
    for (size_t i = 0; i < n; ++i) buffer[i] = static_cast<char>(Cp1252FromWide(text[i]));
    buffer[n] = '\0';
    return static_cast<int>(n);
}

}  // namespace win
