// runtime/files/file_slots.cpp: numbered file slots and the plain file operations on them.
#include "runtime/files/file_slots.hpp"

#include <cstring>

#include "platform/kernel/error.hpp"
#include "platform/kernel/file.hpp"
#include "platform/kernel/find.hpp"
#include "runtime/core/fatal.hpp"

namespace corvalite {

win::HANDLE FileSlots[kFileSlotCount];
win::WIN32_FIND_DATAA FindData;
win::HANDLE FindHandle = nullptr;
char LastFileError[560];

namespace {

constexpr int32_t kAllSlots = kFileSlotCount;  // CloseFile(11) closes every slot
// Values below it are codes or slot numbers, never the address of a name.
constexpr uintptr_t kFirstAddress = 128;
constexpr uintptr_t kDefaultSearchPath = 1;
constexpr uint32_t kSearchResultSize = win::MAX_PATH;

bool IsSlot(int32_t slot) {
    return slot >= 0 && slot < kFileSlotCount;
}

// A slot number no table entry answers to: nothing is opened and nothing is touched.
win::HANDLE RejectSlot() {
    win::SetLastError(win::ERROR_INVALID_PARAMETER);
    return win::INVALID_HANDLE_VALUE;
}

// prefix + name in LastFileError; a long name is cut so that the text and its zero fit.
void RecordFailure(const char* prefix, const char* name) {
    const size_t prefixLength = std::strlen(prefix);
    std::memcpy(LastFileError, prefix, prefixLength);
    const size_t room = sizeof(LastFileError) - 1 - prefixLength;
    const size_t nameLength = name == nullptr ? 0 : strnlen(name, room);
    if (nameLength != 0) std::memcpy(LastFileError + prefixLength, name, nameLength);
    LastFileError[prefixLength + nameLength] = '\0';
}

void CloseOne(int32_t slot) {
    if (FileSlots[slot] == nullptr) return;
    win::CloseHandle(FileSlots[slot]);
    FileSlots[slot] = nullptr;
}

bool IsAppend(int32_t mode) {
    return mode == 'a' || mode == 'A';
}

}  // namespace

win::HANDLE OpenRead(int32_t slot, const char* name, uintptr_t search) {
    if (!IsSlot(slot)) return RejectSlot();
    const char* path = name;
    char found[kSearchResultSize];
    if (search != 0) {
        const char* pathList =
            search == kDefaultSearchPath ? nullptr : reinterpret_cast<const char*>(search);
        // An answer of the buffer's size or more is the size it would need: the buffer holds no
        // path then, and the name counts as not found.
        const win::DWORD length = name == nullptr ? 0
                                                  : win::SearchPathA(pathList, name, nullptr,
                                                                     sizeof(found), found, nullptr);
        if (length == 0 || length >= sizeof(found)) {
            FileSlots[slot] = win::INVALID_HANDLE_VALUE;
            return win::INVALID_HANDLE_VALUE;
        }
        path = found;
    }
    win::HANDLE file = win::INVALID_HANDLE_VALUE;
    if (path != nullptr) {
        file = win::CreateFileA(path, win::GENERIC_READ, win::FILE_SHARE_READ, nullptr,
                                win::OPEN_EXISTING, win::FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    if (file == win::INVALID_HANDLE_VALUE) RecordFailure("File not found: ", name);
    FileSlots[slot] = file;
    return file;
}

win::HANDLE OpenWrite(int32_t slot, const char* name, int32_t mode) {
    if (!IsSlot(slot)) return RejectSlot();
    // The whole mode is compared, so only A, a, U and u keep an existing file's contents.
    const int32_t folded = mode | 32;
    const win::DWORD disposition =
        folded == 'a' || folded == 'u' ? win::OPEN_ALWAYS : win::CREATE_ALWAYS;
    win::HANDLE file = win::INVALID_HANDLE_VALUE;
    if (name != nullptr) {
        file = win::CreateFileA(name, win::GENERIC_READ | win::GENERIC_WRITE, win::FILE_SHARE_READ,
                                nullptr, disposition, win::FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    FileSlots[slot] = file;
    if (file == win::INVALID_HANDLE_VALUE) {
        RecordFailure("Could not open ", name);
        return win::INVALID_HANDLE_VALUE;
    }
    if (IsAppend(mode)) win::SetFilePointer(file, 0, nullptr, win::FILE_END);
    return file;
}

uint32_t ReadBytes(int32_t slot, void* buffer, uint32_t count) {
    if (!IsSlot(slot) || FileSlots[slot] == win::INVALID_HANDLE_VALUE) return 0;
    win::DWORD read = 0;
    win::ReadFile(FileSlots[slot], buffer, count, &read, nullptr);
    if (read > 0) static_cast<char*>(buffer)[read] = '\0';
    return read;
}

void CloseFile(int32_t slot) {
    if (slot == kAllSlots) {
        for (int32_t s = kFileSlotCount - 1; s >= 0; --s) CloseOne(s);
    } else if (IsSlot(slot)) {
        CloseOne(slot);
    }
}

int64_t FileSize(uintptr_t slotOrName) {
    if (slotOrName < kFileSlotCount) {
        win::LARGE_INTEGER size;
        if (!win::GetFileSizeEx(FileSlots[slotOrName], &size)) return -1;
        return size.QuadPart;
    }
    if (slotOrName < kFirstAddress) {
        win::SetLastError(win::ERROR_INVALID_PARAMETER);
        return -1;
    }
    win::WIN32_FILE_ATTRIBUTE_DATA data;
    if (!win::GetFileAttributesExA(reinterpret_cast<const char*>(slotOrName),
                                   win::GetFileExInfoStandard, &data)) {
        return -1;
    }
    return static_cast<int64_t>(uint64_t{data.nFileSizeHigh} << 32 | data.nFileSizeLow);
}

win::BOOL TouchFile(win::HANDLE file, int32_t fatal) {
    win::SYSTEMTIME now;
    win::GetSystemTime(&now);
    win::FILETIME stamp = {};
    win::SystemTimeToFileTime(&now, &stamp);
    const win::BOOL done = win::SetFileTime(file, &stamp, &stamp, &stamp);
    if (!done && fatal != 0) FatalSystem();
    return done;
}

uintptr_t FileExists(const char* name, int32_t close) {
    FindData.dwFileAttributes = win::FILE_ATTRIBUTE_NORMAL;
    // The record is filled only by a search that finds something, so a failed test leaves the
    // last entry found in place.
    win::WIN32_FIND_DATAA first = FindData;
    win::HANDLE search =
        name == nullptr ? win::INVALID_HANDLE_VALUE : win::FindFirstFileA(name, &first);
    if (search == win::INVALID_HANDLE_VALUE) search = nullptr;
    if (search != nullptr) FindData = first;
    FindHandle = search;
    if (search != nullptr && close != 0) {
        win::FindClose(search);
        FindHandle = nullptr;
    }
    return reinterpret_cast<uintptr_t>(search);
}

}  // namespace corvalite
