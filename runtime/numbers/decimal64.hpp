// runtime/numbers/decimal64.hpp: decimal digits of an unsigned 64-bit value.
#pragma once
#include <array>
#include <cstdint>

namespace corvalite {

// 10^0 to 10^19, the powers of ten a 64-bit value holds.
inline constexpr std::array<uint64_t, 20> kPowersOfTen64 = [] {
    std::array<uint64_t, 20> powers{};
    uint64_t power = 1;
    for (uint64_t& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

// Writes the decimal digits of *value leftwards so that the last digit lands on end, puts "."
// instead of a digit wherever the position about to be written is point (pass nullptr for no
// point), writes no leading zeros (0 gives "0"), and returns the first character written.
char* WriteDecimal64(const uint64_t* value, char* end, const char* point);

// Writes the decimal digits of value from out rightwards, no leading zeros (0 gives "0"), and
// returns the end. Whole words are stored: up to 8 bytes past the end may be overwritten.
char* WriteDigits(char* out, uint64_t value);

// The count of decimal digits of value (1 for 0).
int DecimalDigits(uint64_t value);

}  // namespace corvalite
