// fuzz/text_models.hpp: plain models of the string routines, written from their contracts one
// byte at a time, for the fuzz targets to check the runtime against.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace text_models {

inline uint8_t At(std::string_view text, size_t i) {
    return static_cast<uint8_t>(text[i]);
}

// Whether pattern occurs at i (0-based, wholly inside text) under Instr's flags: 1 folds every
// character (bit 5 set), 2 alone only the first, 4 wants a whole word when the pattern begins
// with a printable character; a one-character pattern is compared exactly.
inline bool OccursAt(std::string_view text, size_t i, std::string_view pattern, uint32_t flags) {
    if (pattern.size() == 1) return At(text, i) == At(pattern, 0);
    for (size_t k = 0; k < pattern.size(); ++k) {
        const bool folded = (flags & 1) != 0 || ((flags & 2) != 0 && k == 0);
        const uint8_t a = At(text, i + k);
        const uint8_t b = At(pattern, k);
        if (folded ? (a | 32) != (b | 32) : a != b) return false;
    }
    if ((flags & 4) != 0 && At(pattern, 0) >= 33 && At(pattern, 0) <= 127) {
        const size_t end = i + pattern.size();
        if (end < text.size() && At(text, end) > 64) return false;
        if (i > 0 && At(text, i - 1) > 64) return false;
    }
    return true;
}

// Every occurrence of pattern, left to right without overlapping, up to most (0: all).
inline std::string ReplaceAll(std::string_view text, std::string_view pattern,
                              std::string_view replacement, uint32_t flags, uint32_t most,
                              uint32_t* count = nullptr) {
    std::string out;
    size_t i = 0;
    uint32_t found = 0;
    while (!pattern.empty() && i + pattern.size() <= text.size() && (most == 0 || found < most)) {
        if (OccursAt(text, i, pattern, flags)) {
            out += replacement;
            i += pattern.size();
            ++found;
        } else {
            out += text[i++];
        }
    }
    out += text.substr(i);
    if (count != nullptr) *count = found;
    return out;
}

}  // namespace text_models
