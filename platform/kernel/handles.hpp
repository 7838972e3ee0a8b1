// platform/kernel/handles.hpp: the objects behind kernel handles (inside the layer only).
// A handle is a serial number that the process never hands out twice, looked up in the table of
// live objects: a closed handle stays invalid after its object's memory serves a new one, and
// no address is mistaken for a handle. The three standard handles, never closed, are the
// addresses of their objects.
#pragma once
#include <sys/types.h>

#include <functional>

#include "platform/kernel/types.hpp"

namespace win::detail {

struct KernelObject {
    enum class Kind { kFile, kSearch };
    explicit KernelObject(Kind k) : kind(k) {}
    virtual ~KernelObject() = default;
    const Kind kind;
};

struct FileObject final : KernelObject {
    FileObject() : KernelObject(Kind::kFile) {}
    int fd = -1;
    int lockFd = -1;   // a second descriptor holding the sharing locks of a write-only handle
    DWORD access = 0;  // GENERIC_READ / GENERIC_WRITE as opened
    DWORD share = 0;   // FILE_SHARE_* granted to later opens
    dev_t device = 0;
    ino_t inode = 0;
    bool standard = false;  // one of the three standard handles: never closed
};

// Enters a new object in the table and returns its new handle.
HANDLE Register(KernelObject* object);
// Removes the handle from the table and returns its object for the caller to delete; null when
// the handle is not live.
KernelObject* Unregister(HANDLE handle);
// The live object of a handle, or null.
KernelObject* Lookup(HANDLE handle);
// The file of a handle (the standard handles included), or null with ERROR_INVALID_HANDLE.
FileObject* FileFromHandle(HANDLE handle);
// Calls visit for every open file until it returns true; returns whether one did.
bool AnyOpenFile(const std::function<bool(const FileObject&)>& visit);

// The object of a standard handle (0 input, 1 output, 2 error).
FileObject* StandardFile(int fd);

}  // namespace win::detail
