// runtime/core/start.cpp: the runtime's start on first use and its constant strings.
#include "runtime/core/start.hpp"

#include <climits>
#include <cstddef>

#include "platform/kernel/error.hpp"
#include "platform/kernel/process.hpp"
#include "platform/ui/message_box.hpp"
#include "runtime/core/heap.hpp"

namespace corvalite {

StrDesc ConstStrings[8];
uint8_t BitCounts[256];

namespace {

constexpr uint32_t kCpuidSse2 = 1u << 26;  // EDX bit of CPUID leaf 1

// One stored run serves codes 3, 4 and 5: each is the tail of the four spaces.
constexpr char kSpaces[] = "    ";
constexpr char kLineBreak[] = "\r\n";
constexpr char kTab[] = "\t";
constexpr char kX[] = "X";

// The program's directory. PATH_MAX is the longest path Linux hands to a system call, so the
// static buffer holds every path the OS allows; a longer answer (only a test seam gives one)
// moves to a heap buffer that is kept, so that repeated starts give the same text and leak
// nothing.
char ProgramDirStatic[PATH_MAX];
char* ProgramDir = ProgramDirStatic;
size_t ProgramDirSize = sizeof(ProgramDirStatic);

char* Mutable(const char* text) {
    return const_cast<char*>(text);
}

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// The full path of the program file in ProgramDir; its length, or 0 when it cannot be had.
size_t ReadProgramPath() {
    for (;;) {
        win::SetLastError(win::ERROR_SUCCESS);
        const win::DWORD capacity =
            ProgramDirSize > UINT32_MAX ? UINT32_MAX : static_cast<win::DWORD>(ProgramDirSize);
        const win::DWORD n = win::GetModuleFileNameA(nullptr, ProgramDir, capacity);
        // A cut answer fills the buffer to size - 1; only then can the path be longer.
        if (n + 1 < capacity || win::GetLastError() != win::ERROR_INSUFFICIENT_BUFFER) return n;
        // Like every other block, one that cannot be had is fatal error 1.
        const size_t grown = ProgramDirSize * 2;
        void* bigger = AllocBlock(grown, 0);
        if (ProgramDir != ProgramDirStatic) FreeBlock(ProgramDir);
        ProgramDir = static_cast<char*>(bigger);
        ProgramDirSize = grown;
    }
}

void FillProgramDir() {
    const size_t n = ReadProgramPath();
    size_t length = 0;
    // The last character is not looked at: a path ending in a separator names no file in it.
    for (size_t i = n >= 2 ? n - 1 : 0; i-- > 0;) {
        if (IsSeparator(ProgramDir[i])) {
            length = i + 1;
            break;
        }
    }
    ProgramDir[length] = '\0';
    ConstStrings[6] = {ProgramDir, static_cast<int32_t>(length > INT32_MAX ? INT32_MAX : length)};
}

}  // namespace

void StartRuntime() {
    uint32_t regs[4] = {};
    win::Cpuid(1, regs);
    if ((regs[3] & kCpuidSse2) == 0) {
        win::MessageBoxA(nullptr, "Sorry, Corvalite needs SSE2", nullptr, win::MB_OK);
        win::ExitProcess(static_cast<win::UINT>(-99));
    }

    // Reading the program's path may set the last error; the caller's is kept.
    const win::DWORD lastError = win::GetLastError();
    ConstStrings[0] = {nullptr, 0};
    ConstStrings[1] = {Mutable(kLineBreak), 2};
    ConstStrings[2] = {Mutable(kTab), 1};
    ConstStrings[3] = {Mutable(kSpaces + 3), 1};
    ConstStrings[4] = {Mutable(kSpaces + 2), 2};
    ConstStrings[5] = {Mutable(kSpaces), 4};
    FillProgramDir();
    ConstStrings[7] = {Mutable(kX), 1};

    for (int b = 0; b < 256; ++b) BitCounts[b] = static_cast<uint8_t>(__builtin_popcount(b));
    win::SetLastError(lastError);
}

}  // namespace corvalite
