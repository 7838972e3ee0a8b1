// runtime/numbers/powers.hpp: the powers of ten shared by formatting and parsing, and the x87
// mode both compute in.
#pragma once
#include <cstdint>

namespace corvalite {

constexpr int kPowerMin = -143;
constexpr int kPowerMax = 155;
constexpr int kPowerCount = kPowerMax - kPowerMin + 1;  // 299

// 10^k at PowersOfTen[k - kPowerMin], 80-bit extended, each within one unit in the last place.
// All zero until BuildPowers has run.
extern long double PowersOfTen[kPowerCount];

inline long double PowerOfTen(int k) {
    return PowersOfTen[k - kPowerMin];
}
// True once BuildPowers has filled the table (the low significand word of 10^155 is non-zero).
inline bool PowersBuilt() {
    uint32_t low;
    __builtin_memcpy(&low, &PowersOfTen[kPowerCount - 1], sizeof low);
    return low != 0;
}
// Fills PowersOfTen; callers run it under an X87Mode.
void BuildPowers();

// Selects the 64-bit significand and rounding toward minus infinity in the x87 control word for
// its lifetime and puts the caller's word back when it ends, so the process never keeps rounding
// down outside the number routines. The number routines round only on the x87 (see x87_mode.hpp),
// so MXCSR is never changed and the caller's stays as it was.
class X87Mode {
public:
    X87Mode();
    ~X87Mode();
    X87Mode(const X87Mode&) = delete;
    X87Mode& operator=(const X87Mode&) = delete;

private:
    uint16_t savedControl_;
};

}  // namespace corvalite
