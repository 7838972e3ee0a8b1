// runtime/numbers/decimal64.cpp: decimal digits by reciprocal multiplication.
#include "runtime/numbers/decimal64.hpp"

namespace corvalite {

namespace {

// v / 10 for any 64-bit v: 0xCCCCCCCCCCCCCCCD is 2^67 / 10 rounded up, and its error stays below
// one part in 2^64, too small to move the integer part of the 128-bit product shifted by 67.
inline uint64_t Tenth64(uint64_t v) {
    return static_cast<uint64_t>((static_cast<unsigned __int128>(v) * 0xCCCCCCCCCCCCCCCDu) >> 67);
}

// v / 10 for v below 2^32: 0xCCCCCCCD is 2^35 / 10 rounded up; the 64-bit product is cheaper.
inline uint32_t Tenth32(uint32_t v) {
    return static_cast<uint32_t>((uint64_t{v} * 0xCCCCCCCDu) >> 35);
}

}  // namespace

char* WriteDecimal64(const uint64_t* value, char* end, const char* point) {
    uint64_t v = *value;
    // Positions are kept one to the right of the next write, so that nothing ever points before
    // the first character, which may be the scratch's first byte.
    char* at = end + 1;
    const char* afterPoint = point != nullptr ? point + 1 : nullptr;
    auto put = [&](unsigned digit) {
        if (at == afterPoint) *--at = '.';
        *--at = static_cast<char>('0' + digit);
    };
    while (v > 0xFFFFFFFFu) {
        uint64_t q = Tenth64(v);
        put(static_cast<unsigned>(v - q * 10));
        v = q;
    }
    uint32_t w = static_cast<uint32_t>(v);
    do {
        uint32_t q = Tenth32(w);
        put(w - q * 10);
        w = q;
    } while (w != 0);
    return at;
}

int DecimalDigits(uint64_t value) {
    int digits = 1;
    for (uint64_t bound = 10; value >= bound && digits < 20; bound *= 10) ++digits;
    return digits;
}

}  // namespace corvalite
