// runtime/files/file_slots.hpp: numbered file slots and the plain file operations on them.
#pragma once
#include <cstdint>

#include "platform/kernel/types.hpp"

namespace corvalite {

constexpr int32_t kFileSlotCount = 11;  // slots 0..10; 11 names all of them for CloseFile
// 0 free, INVALID_HANDLE_VALUE after a failed open, else an open file's handle.
extern win::HANDLE FileSlots[kFileSlotCount];
extern win::WIN32_FIND_DATAA FindData;
extern win::HANDLE FindHandle;  // an open search kept by FileExists for the file search
extern char LastFileError[560];

// Opens name for reading into slot; search 0 opens the name itself, 1 looks it up along the
// system's search path, anything else is the address of a ';'-separated list of directories.
// Returns the handle placed in the slot, or INVALID_HANDLE_VALUE.
win::HANDLE OpenRead(int32_t slot, const char* name, uintptr_t search);
// Opens name for writing: mode "a"/"A" appends, "u"/"U" updates in place, anything else
// truncates or creates.
win::HANDLE OpenWrite(int32_t slot, const char* name, int32_t mode);
// Reads up to count bytes and terminates them with a zero (the buffer holds count + 1 bytes).
uint32_t ReadBytes(int32_t slot, void* buffer, uint32_t count);
// Closes one slot (0..10) or all (11).
void CloseFile(int32_t slot);
// Size of the file in a slot (argument 0..10) or of the named file (argument: the name's
// address); -1 in the low 32 bits when it cannot be had. 11..127 are no addresses: -1 and
// ERROR_INVALID_PARAMETER.
int64_t FileSize(uintptr_t slotOrName);
// Sets all three time stamps to now; with fatal non-zero a failure is fatal error 0.
win::BOOL TouchFile(win::HANDLE file, int32_t fatal);
// Non-zero when name (or a mask) matches an entry; close 0 keeps the search in FindHandle.
uintptr_t FileExists(const char* name, int32_t close);

}  // namespace corvalite
