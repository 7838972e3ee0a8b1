// The table of live kernel objects.
#include "platform/kernel/handles.hpp"

#include <unistd.h>

#include <mutex>
#include <unordered_map>

#include "platform/kernel/error.hpp"

namespace win::detail {

namespace {

// Handle values count up in fours from a base above every user-space address (x86-64 Linux
// gives user space the addresses below 2^47), so no pointer reads as a handle and 2^60 opens
// pass before a value could come round again.
constexpr uintptr_t kFirstHandle = uintptr_t{1} << 62;
constexpr uintptr_t kHandleStep = 4;

struct Table {
    std::mutex lock;
    std::unordered_map<uintptr_t, KernelObject*> live;
    uintptr_t next = kFirstHandle;
};

Table& Objects() {
    static auto* table = new Table;  // outlives every static destructor that might close a file
    return *table;
}

FileObject* MakeStandard(int fd, DWORD access) {
    auto* file = new FileObject;
    file->fd = fd;
    file->access = access;
    file->share = FILE_SHARE_READ | FILE_SHARE_WRITE;
    file->standard = true;
    return file;
}

}  // namespace

HANDLE Register(KernelObject* object) {
    Table& table = Objects();
    std::lock_guard<std::mutex> hold(table.lock);
    const uintptr_t value = table.next;
    table.next += kHandleStep;
    table.live.emplace(value, object);
    return reinterpret_cast<HANDLE>(value);
}

KernelObject* Unregister(HANDLE handle) {
    Table& table = Objects();
    std::lock_guard<std::mutex> hold(table.lock);
    auto found = table.live.find(reinterpret_cast<uintptr_t>(handle));
    if (found == table.live.end()) return nullptr;
    KernelObject* object = found->second;
    table.live.erase(found);
    return object;
}

KernelObject* Lookup(HANDLE handle) {
    for (int fd = 0; fd < 3; ++fd) {
        if (handle == StandardFile(fd)) return StandardFile(fd);
    }
    Table& table = Objects();
    std::lock_guard<std::mutex> hold(table.lock);
    auto found = table.live.find(reinterpret_cast<uintptr_t>(handle));
    return found == table.live.end() ? nullptr : found->second;
}

FileObject* FileFromHandle(HANDLE handle) {
    KernelObject* object = Lookup(handle);
    if (object == nullptr || object->kind != KernelObject::Kind::kFile) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return static_cast<FileObject*>(object);
}

bool AnyOpenFile(const std::function<bool(const FileObject&)>& visit) {
    Table& table = Objects();
    std::lock_guard<std::mutex> hold(table.lock);
    for (const auto& entry : table.live) {
        KernelObject* object = entry.second;
        if (object->kind == KernelObject::Kind::kFile && visit(*static_cast<FileObject*>(object))) {
            return true;
        }
    }
    return false;
}

FileObject* StandardFile(int fd) {
    static FileObject* const standard[3] = {
        MakeStandard(STDIN_FILENO, GENERIC_READ),
        MakeStandard(STDOUT_FILENO, GENERIC_WRITE),
        MakeStandard(STDERR_FILENO, GENERIC_WRITE),
    };
    return standard[fd];
}

}  // namespace win::detail
