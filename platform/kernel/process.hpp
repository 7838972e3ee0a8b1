// platform/kernel/process.hpp: the program's module, command line, processor and end.
#pragma once
#include "platform/kernel/types.hpp"

namespace win {

// The program's own module for null, else null (there are no other modules).
HMODULE GetModuleHandleA(const char* name);
// Copies the program file's full path into buffer (cut to size - 1 characters and terminated,
// with ERROR_INSUFFICIENT_BUFFER, when it does not fit); returns the characters copied.
DWORD GetModuleFileNameA(HMODULE module, char* buffer, DWORD size);
// The process's arguments joined as one Windows command line, each quoted where needed.
const char* GetCommandLineA();
// Ends the process with code (Linux keeps its low 8 bits); runs no destructors.
[[noreturn]] void ExitProcess(UINT code);
// CPUID: fills eax, ebx, ecx, edx for the leaf (a test seam can replace the answer).
void Cpuid(uint32_t leaf, uint32_t regs[4]);
// The debugger trap: breaks into an attached debugger, does nothing without one.
void DebugBreakIfAttached();
bool IsDebuggerPresent();

}  // namespace win
