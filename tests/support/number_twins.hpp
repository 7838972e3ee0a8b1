// tests/support/number_twins.hpp: TextToNum against its character-at-a-time twin, for the tests
// and the fuzz target alike.
#pragma once
#include <cstdint>
#include <cstring>

#include "runtime/numbers/format.hpp"
#include "runtime/numbers/parse.hpp"
#include "runtime/numbers/parse_digits.hpp"

namespace testing_support {

// Reads the text at `at` into every type both ways; the first type whose results or stored bytes
// differ, or -1 when all agree. Destinations start filled alike, so a byte stored by one reading
// alone shows.
inline int32_t FirstTypeReadDifferently(const char* at) {
    using namespace corvalite;
    for (int32_t type = 0; type <= 7; ++type) {
        const bool toRegister =
            type == kNumRegisterDouble || type == kNumRegisterInt64 || type == kNumRegisterInt64b;
        unsigned char got[16], want[16];
        std::memset(got, 0xA5, sizeof got);
        std::memset(want, 0xA5, sizeof want);
        SseRegisters[2] = 0xA5A5;
        const NumParse scalar = parse::TextToNumScalar(
            at, toRegister ? SseWord(2) : reinterpret_cast<uintptr_t>(want), type);
        if (toRegister) std::memcpy(want, &SseRegisters[2], 8);
        SseRegisters[2] = 0xA5A5;
        const NumParse eight = TextToNum(reinterpret_cast<uintptr_t>(at),
                                         toRegister ? SseWord(2) : reinterpret_cast<uintptr_t>(got),
                                         type);
        if (toRegister) std::memcpy(got, &SseRegisters[2], 8);
        if (eight.value != scalar.value || eight.taken != scalar.taken ||
            std::memcmp(got, want, sizeof got) != 0)
            return type;
    }
    return -1;
}

}  // namespace testing_support
