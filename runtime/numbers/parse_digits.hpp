// runtime/numbers/parse_digits.hpp: decimal digits eight at a time, in one 64-bit word holding
// eight characters of the text, the first in the lowest byte.
#pragma once
#include <cstdint>
#include <cstring>

#include "runtime/numbers/parse.hpp"
#include "runtime/strings/whole_blocks.hpp"

namespace corvalite::parse {

// Zero when all eight characters are digits; otherwise its lowest non-zero byte is the first
// character that is none.
inline uint64_t NonDigitBytes(uint64_t block);

// The value of the eight characters, all of them digits.
inline uint32_t EightDigitsValue(uint64_t block);

// Reads the eight characters at `at` into out when they lie in one page: bytes past the text's
// end are read then, but they are mapped, and the terminator before them is no digit.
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

inline uint64_t NonDigitBytes(uint64_t block) {
    // A digit's high nibble is 3, and adding 6 to its low nibble does not carry into it. The
    // addition carries across bytes only out of bytes from FA up, which are no digits: the bytes
    // before the first non-digit are judged rightly, and nothing after it counts.
    const uint64_t high = block & (0xF0 * kEachByte);
    const uint64_t carried = (block + 0x06 * kEachByte) & (0xF0 * kEachByte);
    return (high | carried >> 4) ^ (0x33 * kEachByte);
}

inline uint32_t EightDigitsValue(uint64_t block) {
    uint64_t d = block & (0x0F * kEachByte);
    // Pairs: each byte becomes ten times itself plus the next, and the even bytes hold the
    // values of the four pairs, first to last.
    d = d * 10 + (d >> 8);
    // Pairs 1 and 3 (bytes 0 and 4) times 10^6 and 100, pairs 2 and 4 times 10^4 and 1, summed
    // in the word's upper half: what the lower half holds stays below 10^4 and carries nothing
    // into it, and what would lie above the word is dropped.
    constexpr uint64_t kPairs13 = 0x000000FF000000FF;
    constexpr uint64_t kWeights13 = 100 + (uint64_t{1000000} << 32);
    constexpr uint64_t kWeights24 = 1 + (uint64_t{10000} << 32);
    return static_cast<uint32_t>(
        ((d & kPairs13) * kWeights13 + ((d >> 16) & kPairs13) * kWeights24) >> 32);
}

}  // namespace corvalite::parse
