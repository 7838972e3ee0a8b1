// platform/kernel/paths.hpp: names and file facts as the layer's calls report them (inside the
// layer only).
#pragma once
#include <sys/stat.h>
#include <time.h>

#include <string>

#include "platform/kernel/types.hpp"

namespace win::detail {

// Both separators divide directories; POSIX knows only the slash.
std::string PosixPath(const char* name);
// The error of a failed call on path: a missing file is ERROR_FILE_NOT_FOUND only when its
// directory exists, else ERROR_PATH_NOT_FOUND, as a path through a plain file is.
DWORD PathError(int errnoValue, const std::string& path);

FILETIME FileTimeFromTimespec(const timespec& time);
timespec TimespecFromFileTime(const FILETIME& time);

// Attributes, times and size of one file system entry.
struct EntryFacts {
    DWORD attributes;
    FILETIME creation;
    FILETIME lastAccess;
    FILETIME lastWrite;
    uint64_t size;
};
// Follows a symbolic link; a dangling one is described itself. false with errno on failure.
// name is the entry's own name (a leading dot marks it hidden).
bool FactsOf(const std::string& path, const char* name, EntryFacts& facts);

// Fills the fields that the find record and the attribute record share.
template <class Record>
void CopyFacts(const EntryFacts& facts, Record& record) {
    record.dwFileAttributes = facts.attributes;
    record.ftCreationTime = facts.creation;
    record.ftLastAccessTime = facts.lastAccess;
    record.ftLastWriteTime = facts.lastWrite;
    record.nFileSizeHigh = static_cast<DWORD>(facts.size >> 32);
    record.nFileSizeLow = static_cast<DWORD>(facts.size);
}

}  // namespace win::detail

namespace win::detail {

// The program file's full path (the test seam's when one is set).
std::string ModulePath();

}  // namespace win::detail
