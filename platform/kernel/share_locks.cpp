// Four lock bytes per file say who uses it how: reading, writing, refusing readers, refusing
// writers. Each handle holds a shared lock on the bytes that describe it, and a new handle asks
// whether anyone holds the bytes it must not meet.
#include "platform/kernel/share_locks.hpp"

#include <fcntl.h>

#include <cerrno>

namespace win::detail {

namespace {

// Far beyond the largest file, and below the largest offset a lock may name.
constexpr off_t kBase = off_t{1} << 62;
enum LockByte : off_t { kReading = 0, kWriting = 1, kRefusingReaders = 2, kRefusingWriters = 3 };

flock Range(short type, LockByte which) {
    flock lock{};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = kBase + which;
    lock.l_len = 1;
    return lock;
}

enum class Probe { kFree, kHeld, kUnsupported };

// Whether another open file description holds the byte (this process's others included).
Probe Held(int fd, LockByte which) {
    flock lock = Range(F_WRLCK, which);
    if (::fcntl(fd, F_OFD_GETLK, &lock) != 0) return Probe::kUnsupported;
    return lock.l_type == F_UNLCK ? Probe::kFree : Probe::kHeld;
}

bool Hold(int fd, LockByte which) {
    flock lock = Range(F_RDLCK, which);
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

}  // namespace

bool AcquireShareLocks(int lockFd, DWORD access, DWORD share) {
    bool reads = access & GENERIC_READ;
    bool writes = access & GENERIC_WRITE;
    bool refusesReaders = !(share & FILE_SHARE_READ);
    bool refusesWriters = !(share & FILE_SHARE_WRITE);
    const struct {
        bool applies;
        LockByte mustBeFree;
    } checks[] = {
        {reads, kRefusingReaders},
        {writes, kRefusingWriters},
        {refusesReaders, kReading},
        {refusesWriters, kWriting},
    };
    for (const auto& check : checks) {
        if (!check.applies) continue;
        Probe probe = Held(lockFd, check.mustBeFree);
        if (probe == Probe::kUnsupported) return true;
        if (probe == Probe::kHeld) return false;
    }
    // The check and the taking are two steps; two processes opening the same file in the same
    // instant may both pass. Within one process the table of open files decides exactly.
    if (reads) Hold(lockFd, kReading);
    if (writes) Hold(lockFd, kWriting);
    if (refusesReaders) Hold(lockFd, kRefusingReaders);
    if (refusesWriters) Hold(lockFd, kRefusingWriters);
    return true;
}

}  // namespace win::detail
