// runtime/core/start.hpp: the runtime's start on first use and its constant strings.
#pragma once
#include <cstdint>

#include "runtime/core/str_desc.hpp"

namespace corvalite {

// Operand codes 0..7 name these texts: none, "\r\n", "\t", " ", "  ", "    ", the program's
// directory (with its final separator), "X". Empty (null, 0) until StartRuntime has run.
extern StrDesc ConstStrings[8];
// Set bits of each byte value; kept for applications, read by nothing in the runtime.
extern uint8_t BitCounts[256];

// Refuses a processor without SSE2 ("Sorry, Corvalite needs SSE2", exit code -99), then fills
// ConstStrings and BitCounts. Idempotent; leaves the ring of temporaries alone.
void StartRuntime();

}  // namespace corvalite
