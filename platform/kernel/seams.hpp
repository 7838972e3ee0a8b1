// platform/kernel/seams.hpp: what tests may change in the kernel layer. Not for the runtime.
#pragma once
#include <cstdint>
#include <optional>

namespace win::seam {

// The next HeapAlloc/HeapReAlloc (or HeapFree) fails once, as an exhausted heap would.
void FailNextAllocation();
void FailNextFree();
// GetProcessHeap returns null while set.
void SetProcessHeapMissing(bool missing);
// CPUID leaf 1 reports this EDX instead of the processor's; nullopt restores the real answer.
void SetCpuidLeaf1Edx(std::optional<uint32_t> edx);
// IsDebuggerPresent answers this instead of looking for a tracer; nullopt restores the real
// answer. With true, the debugger trap raises SIGTRAP, which ends a process no debugger holds.
void SetDebuggerAttached(std::optional<bool> attached);
// GetModuleFileNameA reports this path instead of the program's; nullopt restores it.
void SetModulePath(std::optional<const char*> path);
// GetCommandLineA returns a copy of this line instead of the process's; nullopt restores it.
void SetCommandLine(std::optional<const char*> line);

}  // namespace win::seam
