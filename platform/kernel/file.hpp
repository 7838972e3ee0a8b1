// platform/kernel/file.hpp: files by handle, file attributes and time stamps, the search path.
#pragma once
#include "platform/kernel/types.hpp"

namespace win {

// Opens or creates a file. Sharing follows Windows: a file held open without FILE_SHARE_WRITE
// cannot be opened for writing by another handle, and the reverse. A directory cannot be opened
// (ERROR_ACCESS_DENIED). Returns INVALID_HANDLE_VALUE with the last error set on failure.
HANDLE CreateFileA(const char* name, DWORD access, DWORD share, void* security, DWORD disposition,
                   DWORD attributes, HANDLE templateFile);
// Reads up to count bytes; *read gets the number read (0 at the end of the file).
BOOL ReadFile(HANDLE file, void* buffer, DWORD count, DWORD* read, void* overlapped);
// Writes count bytes (console handles included); *written gets the number written.
BOOL WriteFile(HANDLE file, const void* buffer, DWORD count, DWORD* written, void* overlapped);
// Moves the file pointer; returns the low 32 bits of the new position, or
// INVALID_SET_FILE_POINTER with the last error set.
DWORD SetFilePointer(HANDLE file, LONG distance, LONG* distanceHigh, DWORD method);
// The size's low 32 bits (high ones in *high), or INVALID_FILE_SIZE with the last error set.
DWORD GetFileSize(HANDLE file, DWORD* high);
BOOL GetFileSizeEx(HANDLE file, LARGE_INTEGER* size);
// Attributes, times and size of one exactly named file or directory (no wildcards).
BOOL GetFileAttributesExA(const char* name, GET_FILEEX_INFO_LEVELS level, void* info);
// Sets any of the three times that is not null. Needs a handle opened with GENERIC_WRITE.
BOOL SetFileTime(HANDLE file, const FILETIME* creation, const FILETIME* access,
                 const FILETIME* write);
void GetSystemTime(SYSTEMTIME* time);
BOOL SystemTimeToFileTime(const SYSTEMTIME* time, FILETIME* fileTime);
// Closes a file, search-free handle; FALSE for a handle that is not open.
BOOL CloseHandle(HANDLE handle);
// Looks name up in pathList (directories separated by ';') or, when pathList is null, in the
// program's directory, the current directory and PATH. Returns the full path's length and fills
// buffer when it fits; the needed size (terminator included) when it does not; 0 when not found.
DWORD SearchPathA(const char* pathList, const char* name, const char* extension, DWORD bufferSize,
                  char* buffer, char** filePart);

}  // namespace win
