// platform/kernel/error.hpp: the thread's last error and the system's texts for error codes.
#pragma once
#include "platform/kernel/types.hpp"

namespace win {

DWORD GetLastError();
void SetLastError(DWORD code);
// The Windows code for an errno value (ENOENT -> ERROR_FILE_NOT_FOUND, EACCES ->
// ERROR_ACCESS_DENIED, ...); unknown values give ERROR_INVALID_FUNCTION.
DWORD ErrorFromErrno(int errnoValue);
// With FORMAT_MESSAGE_FROM_SYSTEM: the English text of code, ending in "\r\n", cut to fit
// size - 1 characters and terminated. Returns its length, or 0 (last error set) when the code
// has no text or the buffer is null or holds no character besides the terminator.
DWORD FormatMessageA(DWORD flags, const void* source, DWORD code, DWORD language, char* buffer,
                     DWORD size, void* arguments);

}  // namespace win
