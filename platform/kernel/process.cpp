// The program's module, processor and end.
#include "platform/kernel/process.hpp"

#include <cpuid.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/kernel/error.hpp"
#include "platform/kernel/paths.hpp"
#include "platform/kernel/seams.hpp"

namespace win {

namespace {

// Only the address of this object matters. &programModule is the one HMODULE the layer hands out,
// and GetModuleFileNameA and the string loads compare handles against it.
struct Module {
    int unused;
};
Module programModule;

// These are test overrides that only the seam functions at the end of this file set. While one is
// nullopt, its call asks the system.
std::optional<uint32_t> leaf1EdxOverride;
std::optional<std::string> modulePathOverride;
std::optional<bool> debuggerOverride;

// readlink does not say how long the link is: grow until the answer leaves room to spare.
std::string ExecutablePath() {
    // The buffer starts at 256 bytes and doubles. readlink writes no terminator and simply fills
    // the buffer when the path is as long or longer, so only n < size proves the whole path fit.
    // For example, a 300-byte path returns 256 on the first try; the buffer grows to 512, the
    // second try returns 300, and the string is cut to 300.
    std::string path(256, '\0');
    for (;;) {
        ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
        // An unreadable link gives an empty path, which GetModuleFileNameA reports as
        // ERROR_FILE_NOT_FOUND.
        if (n < 0) return std::string();
        if (static_cast<size_t>(n) < path.size()) {
            path.resize(static_cast<size_t>(n));
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

namespace detail {

std::string ModulePath() {
    return modulePathOverride ? *modulePathOverride : ExecutablePath();
}

}  // namespace detail

HMODULE GetModuleHandleA(const char* name) {
    if (name == nullptr) return &programModule;
    // The program's own file name, in any case, is its module too.
    std::string path = detail::ModulePath();
    // Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
    // taken as the name. strcasecmp then compares it without regard to case.
    std::string own = path.substr(path.find_last_of('/') + 1);
    if (strcasecmp(own.c_str(), name) == 0) return &programModule;
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

DWORD GetModuleFileNameA(HMODULE module, char* buffer, DWORD size) {
    // Null and &programModule both name the program.
    if (module != nullptr && module != &programModule) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    std::string path = detail::ModulePath();
    if (path.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return 0;
    }
    if (buffer == nullptr || size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    // A path of size characters or more cannot fit with its terminator. For example, a
    // 10-character path with size 8 copies 7 characters, writes a terminator and returns 8.
    if (path.size() >= size) {
        std::memcpy(buffer, path.data(), size - 1);
        buffer[size - 1] = '\0';
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    SetLastError(ERROR_SUCCESS);
    // On success the count leaves out the terminator, so it is always below size.
    return static_cast<DWORD>(path.size());
}

void ExitProcess(UINT code) {
    // _exit runs no atexit handlers and does no stdio flush of its own, so every open stream's
    // buffered output is written here first.
    std::fflush(nullptr);
    ::_exit(static_cast<int>(code));
}

void Cpuid(uint32_t leaf, uint32_t regs[4]) {
    unsigned a = 0, b = 0, c = 0, d = 0;
    // Subleaf 0 is passed for leaves that read ECX. Only EDX of leaf 1 can be replaced; the other
    // registers keep the processor's values.
    __cpuid_count(leaf, 0, a, b, c, d);
    if (leaf == 1 && leaf1EdxOverride) d = *leaf1EdxOverride;
    regs[0] = a;
    regs[1] = b;
    regs[2] = c;
    regs[3] = d;
}

bool IsDebuggerPresent() {
    if (debuggerOverride) return *debuggerOverride;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // rfind at position 0 tests only for the prefix. A nonzero tracer id means a tracer is
        // attached; a status without the line counts as no debugger.
        if (line.rfind("TracerPid:", 0) == 0) {
            return std::strtol(line.c_str() + std::strlen("TracerPid:"), nullptr, 10) != 0;
        }
    }
    return false;
}

void DebugBreakIfAttached() {
    // Without a debugger the trap would end the process; it is skipped instead.
    if (IsDebuggerPresent()) ::raise(SIGTRAP);
}

namespace seam {

void SetCpuidLeaf1Edx(std::optional<uint32_t> edx) {
    leaf1EdxOverride = edx;
}

void SetDebuggerAttached(std::optional<bool> attached) {
    debuggerOverride = attached;
}

void SetModulePath(std::optional<const char*> path) {
    // Both nullopt and a null pointer clear the override. The text is copied, so the caller's
    // string need not outlive the call.
    if (path && *path != nullptr) {
        modulePathOverride = std::string(*path);
    } else {
        modulePathOverride.reset();
    }
}

}  // namespace seam

}  // namespace win
