// The table of live kernel objects.
#include "platform/kernel/handles.hpp"

#include <unistd.h>

#include <mutex>
#include <unordered_set>

#include "platform/kernel/error.hpp"

namespace win::detail {

namespace {

struct Table {
    std::mutex lock;
    std::unordered_set<KernelObject*> live;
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
    table.live.insert(object);
    return object;
}

bool Unregister(KernelObject* object) {
    Table& table = Objects();
    std::lock_guard<std::mutex> hold(table.lock);
    return table.live.erase(object) == 1;
}

KernelObject* Lookup(HANDLE handle) {
    for (int fd = 0; fd < 3; ++fd) {
        if (handle == StandardFile(fd)) return StandardFile(fd);
    }
    Table& table = Objects();
    std::lock_guard<std::mutex> hold(table.lock);
    auto* object = static_cast<KernelObject*>(handle);
    return table.live.count(object) ? object : nullptr;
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
    for (KernelObject* object : table.live) {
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
