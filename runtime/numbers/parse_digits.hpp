// runtime/numbers/parse_digits.hpp: decimal digits eight at a time, in one 64-bit word holding
// eight characters of the text, the first in the lowest byte.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>

#include "runtime/numbers/parse.hpp"
#include "runtime/strings/whole_blocks.hpp"

namespace corvalite::parse {

// The count of decimal digits that lead the word (0 to 8).
inline int LeadingDigits(uint64_t block);

// The value of the first n (1 to 8) characters of the word, all of them digits.
inline uint32_t DigitsValue(uint64_t block, int n);

// Reads the eight characters at `at` into out when they lie in one page: bytes past the text's
// end are read then, but they are mapped, and LeadingDigits stops at the terminator before them.
// False near a page's end, where the caller goes on a character at a time.
CV_READS_WHOLE_BLOCKS inline bool LoadInPage(const uint8_t* at, uint64_t& out) {
    constexpr uintptr_t kPage = 4096;
    if ((reinterpret_cast<uintptr_t>(at) & (kPage - 1)) > kPage - sizeof out) return false;
    std::memcpy(&out, at, sizeof out);
    return true;
}

// TextToNum of the zero-terminated text, reading it a character at a time: the twin that the
// eight-digit reading must match in every result and every byte stored.
NumParse TextToNumScalar(const char* text, uintptr_t destination, int32_t type);

// -- Inline bodies ------------------------------------------------------------------------------

constexpr uint64_t kEachByte = 0x0101010101010101;

inline int LeadingDigits(uint64_t block) {
    // A digit's high nibble is 3, and adding 6 to its low nibble does not carry into it. The
    // addition carries across bytes only out of bytes from FA up, which are no digits: the bytes
    // before the first non-digit are judged rightly, and nothing after it counts.
    const uint64_t high = block & (0xF0 * kEachByte);
    const uint64_t carried = (block + 0x06 * kEachByte) & (0xF0 * kEachByte);
    const uint64_t nonDigits = (high ^ (0x30 * kEachByte)) | (carried ^ (0x30 * kEachByte));
    return nonDigits == 0 ? 8 : std::countr_zero(nonDigits) >> 3;
}

inline uint32_t DigitsValue(uint64_t block, int n) {
    // The digits' values, moved to the top of the word so that zeros lead them; a borrow from a
    // byte below "0" runs only into the bytes after it, which the shift drops.
    uint64_t d = (block - 0x30 * kEachByte) << (8 * (8 - n));
    // Pairs, fours, then all eight: each step joins neighbours, the earlier one times its weight.
    d = (d * 10 + (d >> 8)) & 0x00FF00FF00FF00FF;
    d = (d * 100 + (d >> 16)) & 0x0000FFFF0000FFFF;
    return static_cast<uint32_t>(d * 10000 + (d >> 32));
}

}  // namespace corvalite::parse
