// tests/runtime/numbers/compare_test.cpp
#include "runtime/numbers/compare.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/numbers/x87_mode.hpp"
#include "tests/support/x87_caller.hpp"

namespace corvalite {
namespace {

TEST(NumCompare, ForgivesOnlyTheLowestBytes) {
    const double one = 1.0;
    const double nextUp = std::nextafter(one, 2.0);  // differs in byte 0
    const double byteOne = 0x1.0000000000100p0;      // differs in byte 1
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char* label;
        long double first;
        long double second;
        int32_t n;
        NumOrder want;
    };
    const Row rows[] = {
        {"equal", one, one, 0, kNumEqual},
        {"next double, exact", one, nextUp, 0, kFirstBelow},
        {"next double, byte 0 forgiven", one, nextUp, 1, kNumEqual},
        {"next double above, exact", nextUp, one, 0, kFirstAbove},
        {"byte 1, one byte forgiven", one, byteOne, 1, kFirstBelow},
        {"byte 1, two bytes forgiven", one, byteOne, 2, kNumEqual},
        {"negative n compares exactly", one, nextUp, -3, kFirstBelow},
        {"all eight bytes forgiven", -5.0, 7.0, 8, kNumEqual},
        {"signs differ in byte 7", -5.0, 7.0, 7, kFirstBelow},
        {"zeros of both signs", -0.0, 0.0, 0, kNumEqual},
        {"not a number", nan, 1.0, 0, kNumEqual},
        {"not a number second", 1.0, nan, 0, kNumEqual},
        {"infinities", -INFINITY, INFINITY, 0, kFirstBelow},
        // Both round down to doubles first: 1 + 2^-60 becomes 1, while 1 - 2^-60 becomes the
        // double below 1 (round to nearest would make both 1).
        {"rounded down to one", 1.0L + 0x1p-60L, one, 0, kNumEqual},
        {"rounded down below one", 1.0L - 0x1p-60L, one, 0, kFirstBelow},
        {"rounded down below one, forgiven", 1.0L - 0x1p-60L, one, 8, kNumEqual},
        {"negative rounds away from zero", -1.0L - 0x1p-60L, -1.0, 0, kFirstBelow},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(NumCompare(r.first, r.second, r.n), r.want);
    }
}

TEST(NumCompare, LeavesTheCallersControlWordAlone) {
    // From a mode that is nobody's default, so that resetting to one would show.
    testing_support::UnusualCallerMode caller;
    const uint16_t control = x87::ControlWord();
    const uint32_t mxcsr = x87::Mxcsr();
    // Rounded up, as the caller would, the first value would be 1.
    EXPECT_EQ(NumCompare(1.0L - 0x1p-60L, 1.0L, 0), kFirstBelow);
    EXPECT_EQ(x87::ControlWord(), control);
    EXPECT_EQ(x87::Mxcsr(), mxcsr);
}

}  // namespace
}  // namespace corvalite
