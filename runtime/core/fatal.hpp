// runtime/core/fatal.hpp: the one way the runtime fails, and the check of system results.
#pragma once
#include <cstdint>

namespace corvalite {

extern int32_t CurrentLine;  // source line of the application statement being executed
extern int32_t DebugValue;   // non-zero: fatal messages get " Reze=<value>"; 77/78: heap traps

extern const char* const ErrorMessages[11];

// Shows the "Fatal error:" box for index with detail in place of the template's first "#",
// closes file slot 10, erases every array, frees every heap string and ends the process with
// exit code -index. Index 0 ends with kFatalSystemExitCode instead of 0, so that a caller never
// takes a failed run for a successful one.
[[noreturn]] void FatalError(int32_t index, const char* detail);
// FatalError with CurrentLine in decimal as the detail.
[[noreturn]] void FatalLine(int32_t index);
// FatalError index 0 with the system's text for the last error.
[[noreturn]] void FatalSystem();
// Shows the system's text for the last error when result is zero, until the user chooses Cancel.
void ApiCheck(int32_t result);
// Writes value in decimal, zero-terminated, into buffer (at least 12 bytes).
void IntToDecimal(int32_t value, char* buffer);

// The exit code of fatal error 0: non-zero, and used by no other fatal error (-1..-10, -99).
constexpr int32_t kFatalSystemExitCode = -100;

}  // namespace corvalite
