// Code page 1252: Latin-1 with typographic characters in 0x80..0x9F.
#include "platform/kernel/code_page.hpp"

#include <array>

namespace win {

namespace {

// Unicode for 0x80..0x9F; the rest of the page is Latin-1 and maps to itself.
constexpr WCHAR kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Pairs of (lower, upper). ÿ's capital lives at 0x9F; µ and ß have no capital in the page.
constexpr std::array<std::array<unsigned char, 256>, 2> BuildCaseTables() {
    std::array<std::array<unsigned char, 256>, 2> t{};  // [0] upper, [1] lower
    for (int c = 0; c < 256; ++c) {
        t[0][c] = static_cast<unsigned char>(c);
        t[1][c] = static_cast<unsigned char>(c);
    }
    auto pair = [&t](int lower, int upper) {
        t[0][lower] = static_cast<unsigned char>(upper);
        t[1][upper] = static_cast<unsigned char>(lower);
    };
    for (int c = 'a'; c <= 'z'; ++c) pair(c, c - 32);
    for (int c = 0xE0; c <= 0xFE; ++c) {
        if (c != 0xF7) pair(c, c - 32);  // 0xF7 ÷ and 0xD7 × are no letters
    }
    pair(0x9A, 0x8A);  // š Š
    pair(0x9C, 0x8C);  // œ Œ
    pair(0x9E, 0x8E);  // ž Ž
    pair(0xFF, 0x9F);  // ÿ Ÿ
    return t;
}

constexpr auto kCase = BuildCaseTables();

}  // namespace

WCHAR WideFromCp1252(unsigned char c) {
    if (c >= 0x80 && c < 0xA0) return kHighControls[c - 0x80];
    return c;
}

unsigned char Cp1252FromWide(WCHAR c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == c) return static_cast<unsigned char>(0x80 + i);
    }
    return '?';
}

unsigned char UpperCp1252(unsigned char c) {
    return kCase[0][c];
}
unsigned char LowerCp1252(unsigned char c) {
    return kCase[1][c];
}

}  // namespace win
