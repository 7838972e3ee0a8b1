// Files by handle. Sharing between handles of this process is decided from the table of open
// files; between processes by the advisory locks of share_locks.hpp.
#include "platform/kernel/file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/kernel/error.hpp"
#include "platform/kernel/handles.hpp"
#include "platform/kernel/paths.hpp"
#include "platform/kernel/share_locks.hpp"

namespace win {

using detail::FileObject;

namespace {

// Windows' rule, both ways: each existing handle must share what the new one asks for, and the
// new one must share what each existing handle holds. A handle without read or write access
// (attributes and times only) neither meets nor refuses anyone.
bool SharingAllows(dev_t device, ino_t inode, DWORD access, DWORD share) {
    if (access == 0) return true;
    return !detail::AnyOpenFile([&](const FileObject& open) {
        if (open.standard || open.access == 0 || open.device != device || open.inode != inode) {
            return false;
        }
        bool refusesUs = ((access & GENERIC_READ) && !(open.share & FILE_SHARE_READ)) ||
                         ((access & GENERIC_WRITE) && !(open.share & FILE_SHARE_WRITE));
        bool weRefuseIt = ((open.access & GENERIC_READ) && !(share & FILE_SHARE_READ)) ||
                          ((open.access & GENERIC_WRITE) && !(share & FILE_SHARE_WRITE));
        return refusesUs || weRefuseIt;
    });
}

// Non-blocking, so that no open waits: a FIFO would wait for its other end, a terminal for its
// carrier. Regular files ignore the flag; pipes and devices keep it, so a read gives what has
// arrived and a write into a full pipe fails instead of waiting. A terminal opened as a file
// never becomes the process's controlling one.
int OpenFlags(DWORD access) {
    bool reads = access & GENERIC_READ;
    bool writes = access & GENERIC_WRITE;
    int flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    if (reads && writes) return flags | O_RDWR;
    if (writes) return flags | O_WRONLY;
    if (reads) return flags | O_RDONLY;
    return flags | O_PATH;  // attributes and times only
}

HANDLE Fail(DWORD error) {
    SetLastError(error);
    return INVALID_HANDLE_VALUE;
}

}  // namespace

HANDLE CreateFileA(const char* name, DWORD access, DWORD share, void* /*security*/,
                   DWORD disposition, DWORD attributes, HANDLE /*templateFile*/) {
    if (name == nullptr || disposition < CREATE_NEW || disposition > TRUNCATE_EXISTING ||
        (disposition == TRUNCATE_EXISTING && !(access & GENERIC_WRITE))) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    std::string path = detail::PosixPath(name);
    if (path.empty()) return Fail(ERROR_PATH_NOT_FOUND);

    // Truncation waits until sharing has been checked, so a refused open changes nothing.
    int flags = OpenFlags(access);
    if (disposition == CREATE_NEW) flags |= O_CREAT | O_EXCL;
    if (disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS) flags |= O_CREAT;
    if ((flags & O_CREAT) && (flags & O_PATH)) flags = (flags & ~O_PATH) | O_RDONLY;
    mode_t mode = (attributes & FILE_ATTRIBUTE_READONLY) ? 0444 : 0666;

    bool existed = true;
    if (disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS) {
        struct stat before;
        existed = ::stat(path.c_str(), &before) == 0;
    }
    int fd;
    do {
        fd = ::open(path.c_str(), flags, mode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == EEXIST) return Fail(ERROR_FILE_EXISTS);
        return Fail(detail::PathError(errno, path));
    }
    struct stat facts;
    if (::fstat(fd, &facts) != 0) {
        int error = errno;
        ::close(fd);
        return Fail(ErrorFromErrno(error));
    }
    if (S_ISDIR(facts.st_mode)) {  // POSIX opens a directory for reading; Windows refuses
        ::close(fd);
        return Fail(ERROR_ACCESS_DENIED);
    }
    access &= GENERIC_READ | GENERIC_WRITE;
    int lockFd = -1;
    if (access != 0) {
        // Locks need a descriptor open for reading; a writer without read access gets one (or,
        // for a file it may not read, records nothing for other processes).
        lockFd =
            (access & GENERIC_READ) ? fd : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    }
    auto closeBoth = [&] {
        if (lockFd >= 0 && lockFd != fd) ::close(lockFd);
        ::close(fd);
    };
    if (!SharingAllows(facts.st_dev, facts.st_ino, access, share) ||
        (lockFd >= 0 && !detail::AcquireShareLocks(lockFd, access, share))) {
        closeBoth();
        return Fail(ERROR_SHARING_VIOLATION);
    }
    bool truncate = disposition == TRUNCATE_EXISTING || (disposition == CREATE_ALWAYS && existed);
    if (truncate && facts.st_size != 0 && ::ftruncate(fd, 0) != 0) {
        int error = errno;
        closeBoth();
        return Fail(ErrorFromErrno(error));
    }

    auto* file = new FileObject;
    file->fd = fd;
    file->lockFd = lockFd != fd ? lockFd : -1;
    file->access = access;
    file->share = share;
    file->device = facts.st_dev;
    file->inode = facts.st_ino;
    // Opening an existing file "always" succeeds but says so, as Windows does.
    bool saysExisted = existed && (disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS);
    SetLastError(saysExisted ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return detail::Register(file);
}

BOOL ReadFile(HANDLE handle, void* buffer, DWORD count, DWORD* read, void* /*overlapped*/) {
    if (read != nullptr) *read = 0;
    FileObject* file = detail::FileFromHandle(handle);
    if (file == nullptr) return FALSE;
    if (!(file->access & GENERIC_READ)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (buffer == nullptr && count != 0) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    // A regular file gives all it has up to count; a pipe or a device what has arrived, which
    // may be nothing.
    struct stat facts;
    bool regular = ::fstat(file->fd, &facts) == 0 && S_ISREG(facts.st_mode);
    auto* next = static_cast<char*>(buffer);
    DWORD total = 0;
    while (total < count) {
        ssize_t n = ::read(file->fd, next + total, count - total);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (n < 0) {
            if (read != nullptr) *read = total;
            SetLastError(ErrorFromErrno(errno));
            return FALSE;
        }
        total += static_cast<DWORD>(n);
        if (n == 0 || !regular) break;
    }
    if (read != nullptr) *read = total;
    return TRUE;
}

BOOL WriteFile(HANDLE handle, const void* buffer, DWORD count, DWORD* written,
               void* /*overlapped*/) {
    if (written != nullptr) *written = 0;
    FileObject* file = detail::FileFromHandle(handle);
    if (file == nullptr) return FALSE;
    if (!(file->access & GENERIC_WRITE)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (buffer == nullptr && count != 0) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    auto* next = static_cast<const char*>(buffer);
    DWORD total = 0;
    while (total < count) {
        ssize_t n = ::write(file->fd, next + total, count - total);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (written != nullptr) *written = total;
            SetLastError(n == 0 ? ERROR_DISK_FULL : ErrorFromErrno(errno));
            return FALSE;
        }
        total += static_cast<DWORD>(n);
    }
    if (written != nullptr) *written = total;
    return TRUE;
}

DWORD SetFilePointer(HANDLE handle, LONG distance, LONG* distanceHigh, DWORD method) {
    FileObject* file = detail::FileFromHandle(handle);
    if (file == nullptr) return INVALID_SET_FILE_POINTER;
    int64_t move = distanceHigh != nullptr
                       ? static_cast<int64_t>((uint64_t{static_cast<DWORD>(*distanceHigh)} << 32) |
                                              static_cast<DWORD>(distance))
                       : int64_t{distance};
    off_t origin;
    switch (method) {
        case FILE_BEGIN:
            origin = 0;
            break;
        case FILE_CURRENT:
            origin = ::lseek(file->fd, 0, SEEK_CUR);
            break;
        case FILE_END: {
            struct stat facts;
            origin = ::fstat(file->fd, &facts) == 0 ? facts.st_size : -1;
            break;
        }
        default:
            SetLastError(ERROR_INVALID_PARAMETER);
            return INVALID_SET_FILE_POINTER;
    }
    if (origin < 0) {
        SetLastError(ErrorFromErrno(errno));
        return INVALID_SET_FILE_POINTER;
    }
    // Before the start is refused and the pointer stays where it was.
    if ((move < 0 && origin < -move) || (move > 0 && origin > INT64_MAX - move)) {
        SetLastError(move < 0 ? ERROR_NEGATIVE_SEEK : ERROR_INVALID_PARAMETER);
        return INVALID_SET_FILE_POINTER;
    }
    off_t position = ::lseek(file->fd, origin + move, SEEK_SET);
    if (position < 0) {
        SetLastError(ErrorFromErrno(errno));
        return INVALID_SET_FILE_POINTER;
    }
    auto where = static_cast<uint64_t>(position);
    if (distanceHigh != nullptr) *distanceHigh = static_cast<LONG>(where >> 32);
    // A position whose low half is all ones is told from a failure by the last error.
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(where);
}

DWORD GetFileSize(HANDLE handle, DWORD* high) {
    LARGE_INTEGER size;
    if (!GetFileSizeEx(handle, &size)) return INVALID_FILE_SIZE;
    if (high != nullptr) *high = static_cast<DWORD>(size.u.HighPart);
    SetLastError(ERROR_SUCCESS);
    return size.u.LowPart;
}

BOOL GetFileSizeEx(HANDLE handle, LARGE_INTEGER* size) {
    FileObject* file = detail::FileFromHandle(handle);
    if (file == nullptr) return FALSE;
    struct stat facts;
    if (::fstat(file->fd, &facts) != 0) {
        SetLastError(ErrorFromErrno(errno));
        return FALSE;
    }
    if (size == nullptr) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    size->QuadPart = facts.st_size;
    return TRUE;
}

BOOL CloseHandle(HANDLE handle) {
    detail::KernelObject* object = detail::Lookup(handle);
    // A search is ended by FindClose only.
    if (object == nullptr || object->kind != detail::KernelObject::Kind::kFile) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    auto* file = static_cast<FileObject*>(object);
    if (file->standard) return TRUE;  // the process keeps its standard streams
    if (detail::Unregister(handle) == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    ::close(file->fd);  // releases the sharing locks held through it
    if (file->lockFd >= 0) ::close(file->lockFd);
    delete file;
    return TRUE;
}

}  // namespace win
