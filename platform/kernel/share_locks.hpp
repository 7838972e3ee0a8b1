// platform/kernel/share_locks.hpp: sharing between processes, kept as open-file-description
// locks on bytes far past any file's end (inside the layer only). The locks are advisory: they
// hold back every process that opens files through this layer, and no other program.
#pragma once
#include "platform/kernel/types.hpp"

namespace win::detail {

// Checks the file's sharing against the handles of other processes and, when it allows the
// open, records this handle's access and sharing with locks held through lockFd (a descriptor
// of the file open for reading). false: a sharing violation. File systems without such locks
// record nothing and allow everything.
bool AcquireShareLocks(int lockFd, DWORD access, DWORD share);

}  // namespace win::detail
