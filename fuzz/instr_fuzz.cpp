// fuzz/instr_fuzz.cpp: Instr on any text, pattern, start and flags, 8-bit and 16-bit, against a
// plain model of its rules, and each vector scan and linear search against its scalar twin; StrCompare of the
// pattern and the text on every instruction set against its scalar twin too. The texts sit in heap
// blocks of their exact size, so AddressSanitizer sees any read past a terminator that is not a
// whole-block read.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/kernel/case_map.hpp"
#include "runtime/strings/compare.hpp"
#include "runtime/strings/search.hpp"
#include "runtime/strings/search_linear.hpp"
#include "runtime/strings/search_scan.hpp"

namespace {

using namespace corvalite;

// Traps at once, so the fuzzer keeps the input that reached the failed check.
[[noreturn]] void Fail(const char* what) {
    __builtin_trap();
    (void)what;
}

// Folding sets bit 5 on both bytes, so 'A' (65) and 'a' (97) match. The t != 0 test keeps the
// terminator from matching a space: 0|32 and ' '|32 are both 32.
bool Same8(uint8_t t, uint8_t p, bool fold) {
    return fold ? t != 0 && (t | 32) == (p | 32) : t == p;
}

// Instr's rules for 8-bit text, one position at a time.
int32_t Model8(int32_t start, const std::string& text, const std::string& pattern, uint32_t flags,
               int32_t lastPos) {
    const int64_t m = int64_t(pattern.size());
    const int64_t len = int64_t(text.size());
    // An empty pattern is never found.
    if (m == 0) return 0;
    const bool one = m == 1;
    // A one-byte pattern is always compared exactly; whole folding wins over first-byte folding.
    const bool foldAll = !one && (flags & kFoldCase) != 0;
    const bool foldFirst = !one && !foldAll && (flags & kFoldFirst) != 0;
    const uint8_t p0 = uint8_t(pattern[0]);
    // Whole-word matching applies only to patterns of two or more bytes whose first byte lies in
    // 33..127.
    const bool word = !one && (flags & kWholeWord) != 0 && p0 >= 33 && p0 <= 127;
    // Positions past the text read as 0, the terminator a zero-terminated text would show there.
    auto at = [&](int64_t i) -> uint8_t { return i < len ? uint8_t(text[size_t(i)]) : 0; };
    auto matches = [&](int64_t p) {
        for (int64_t i = 0; i < m; ++i) {
            if (!Same8(at(p + i), uint8_t(pattern[size_t(i)]), foldAll || (foldFirst && i == 0)))
                return false;
            if (p + i >= len) return false;
        }
        if (!word) return true;
        // Any byte up to 64 counts as a separator, digits and the terminator included. Pattern
        // "ab" in "xab c" fails at index 1, because 'x' (120) comes before it.
        return at(p + m) <= 64 && (p == 0 || at(p - 1) <= 64);
    };
    if ((flags & kBackwards) == 0) {
        // Starts are 1-based. Zero resumes at index lastPos, one byte after the previous match's
        // first byte. A negative start searches from the beginning.
        const int64_t from = start > 0 ? start - 1 : start == 0 ? lastPos : 0;
        for (int64_t p = from; p < len; ++p) {
            if (matches(p)) return int32_t(p + 1);
        }
        return 0;
    }
    // e bounds the backward search. A positive start gives it directly, zero gives the previous
    // position plus one, and a negative start gives the whole text (len + 1).
    const int64_t e = start > 0 ? start : start == 0 ? int64_t(lastPos) + 1 : len + 1;
    // q is a 1-based candidate. With start 5 and a two-byte pattern, the first candidate is q = 3.
    for (int64_t q = one ? e - 1 : e - 2; q >= 1; --q) {
        // A candidate counts only when the whole pattern fits inside the text.
        if (q - 1 + m <= len && matches(q - 1)) return int32_t(q);
    }
    return 0;
}

int32_t Model16(int32_t start, const std::u16string& text, const std::u16string& pattern, bool fold,
                int32_t lastPos) {
    const int64_t m = int64_t(pattern.size());
    if (m == 0) return 0;
    std::u16string lower = pattern, upper = pattern;
    if (fold) {
        // Both calls map the pattern with its terminator (m + 1 units) into the two copies. A text
        // unit then matches when it equals the unit at the same place in either copy.
        win::LCMapStringW(0x400, 0x1000100, pattern.c_str(), int(m + 1), lower.data(), int(m + 1));
        win::LCMapStringW(0x400, 0x1000200, pattern.c_str(), int(m + 1), upper.data(), int(m + 1));
    }
    const int64_t len = int64_t(text.size());
    // The 16-bit model searches forward only, with the same start rule as the 8-bit one.
    const int64_t from = start > 0 ? start - 1 : start == 0 ? lastPos : 0;
    // Candidates stop where the pattern would run past the text.
    for (int64_t p = from; p + m <= len; ++p) {
        bool ok = true;
        for (int64_t i = 0; i < m && ok; ++i) {
            const char16_t t = text[size_t(p + i)];
            ok = t == lower[size_t(i)] || t == upper[size_t(i)];
        }
        if (ok) return int32_t(p + 1);
    }
    return 0;
}

void CheckScans(const uint8_t* text, size_t len, const std::string& pattern, uint8_t mode) {
    if (pattern.size() < 2) return;
    const ScanFold fold = ScanFold(mode % 3);
    const Needle needle{reinterpret_cast<const uint8_t*>(pattern.data()), pattern.size(), fold};
    // The start index goes from 0 to len, taken from the mode byte.
    const size_t from = len == 0 ? 0 : mode % (len + 1);
    // last may be negative. With len 10, a 3-byte pattern and mode 7, last is 10 - 3 - 2 = 5.
    const int64_t last = int64_t(len) - int64_t(pattern.size()) - int64_t(mode % 5);
    const int64_t limit = int64_t(len) - int64_t(mode % 7);
    const int64_t forward = FindForwardScalar(text, from, needle);
    const int64_t backward = FindBackwardScalar(text, last, needle);
    uint64_t measured = 0, length = 0;
    const int64_t lastMatch = FindLastScalar(text, limit, needle, &measured);
    if (FindForwardLinear(text, from, needle) != forward) Fail("forward linear");
    if (FindBackwardLinear(text, last, needle) != backward) Fail("backward linear");
    // Besides the position, the linear search must report the same length as the scalar one.
    if (FindLastLinear(text, 0, limit, needle, -1, &length) != lastMatch || length != measured)
        Fail("last linear");
    // Only the instruction sets the processor has are checked. The scalar results above are the
    // reference for each of them.
    for (VectorIsa isa : {VectorIsa::kSse2, VectorIsa::kAvx2, VectorIsa::kAvx512}) {
        if (!VectorIsaAvailable(isa)) continue;
        if (FindForwardOn(isa, text, from, needle) != forward) Fail("forward scan");
        if (FindBackwardOn(isa, text, last, needle) != backward) Fail("backward scan");
        if (FindLastOn(isa, text, limit, needle, &length) != lastMatch || length != measured)
            Fail("last scan");
    }
}

// Flag bit 3 (which Instr ignores) asks for periodic data: the text and the pattern repeated,
// so that candidates come densely and the scans hand over to the linear search.
std::string Repeated(const std::string& unit, size_t size) {
    // The unit is repeated and then cut to exactly size: "abc" and 7 give "abcabca". An empty unit
    // gives an empty text.
    std::string out;
    while (!unit.empty() && out.size() < size) out += unit;
    out.resize(unit.empty() ? 0 : size);
    return out;
}

void CheckCompare(const char* a, const char* b, int32_t fold) {
    const Comparison want = StrCompareScalar(a, b, fold);
    for (VectorIsa isa : {VectorIsa::kSse2, VectorIsa::kAvx2, VectorIsa::kAvx512}) {
        if (!VectorIsaAvailable(isa)) continue;
        const Comparison got = StrCompareOn(isa, a, b, fold);
        // The two must agree on both the difference and the index where the texts part.
        if (got.difference != want.difference || got.index != want.index) Fail("StrCompare");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    const uint32_t flags = data[0];
    // Bytes 1 and 2 form a little-endian signed 16-bit start, so negative and zero starts occur.
    const int32_t start = int16_t(uint16_t(data[1] | data[2] << 8));
    // A pattern takes 0 to 39 input bytes, clamped below to what the input has.
    const size_t patternBytes = size_t(data[3]) % 40;
    data += 4;
    size -= 4;
    const size_t cut = patternBytes < size ? patternBytes : size;

    if ((flags & kWide) == 0) {
        // Texts end at their first zero, as a zero-terminated text would.
        std::string pattern(reinterpret_cast<const char*>(data), cut);
        std::string text(reinterpret_cast<const char*>(data + cut), size - cut);
        pattern.resize(std::strlen(pattern.c_str()));
        text.resize(std::strlen(text.c_str()));
        if ((flags & 8) != 0) {
            // The last byte of the input's pattern stays the repeated pattern's last: one change
            // in a periodic pattern.
            const char end = pattern.empty() ? 'b' : pattern.back();
            pattern = Repeated(pattern, pattern.size() * 5);
            if (!pattern.empty()) pattern.back() = end;
            // The text grows to between 1500 and 2460 bytes (1500 + 15 × 64).
            text = Repeated(text, 1500 + size_t(flags >> 4) * 64);
        }
        // Each block holds the text and its terminator and nothing more.
        char* textBlock = static_cast<char*>(std::malloc(text.size() + 1));
        char* patternBlock = static_cast<char*>(std::malloc(pattern.size() + 1));
        std::memcpy(textBlock, text.c_str(), text.size() + 1);
        std::memcpy(patternBlock, pattern.c_str(), pattern.size() + 1);
        // The two zero starts continue from the InstrPos left by the call before. The model reads
        // that same InstrPos first, so its prediction follows the same chain.
        for (int32_t s : {start, int32_t{0}, int32_t{0}}) {
            const int32_t want = Model8(s, text, pattern, flags, InstrPos);
            const Match got =
                Instr(s, uintptr_t(textBlock), uintptr_t(patternBlock), flags | 0xA00);
            // Instr must return the position and also leave it in InstrPos.
            if (got.position != want || InstrPos != want) Fail("Instr 8-bit");
            // at points to the match's first byte in the text block, or is null when there is no
            // match.
            if (got.at != (want == 0 ? nullptr : textBlock + want - 1)) Fail("Instr address");
        }
        // The start's low byte picks the fold and the scan bounds.
        CheckScans(reinterpret_cast<const uint8_t*>(textBlock), text.size(), pattern,
                   uint8_t(start));
        CheckCompare(patternBlock, textBlock, int32_t(flags & kFoldCase));
        std::free(textBlock);
        std::free(patternBlock);
        return 0;
    }

    // Each side takes whole 16-bit units; an odd byte left over is dropped.
    std::u16string pattern(cut / 2, u'\0'), text((size - cut) / 2, u'\0');
    std::memcpy(pattern.data(), data, pattern.size() * 2);
    std::memcpy(text.data(), data + cut, text.size() * 2);
    pattern.resize(std::char_traits<char16_t>::length(pattern.c_str()));
    text.resize(std::char_traits<char16_t>::length(text.c_str()));
    // The 16-bit texts at odd addresses too, when the start says so.
    const size_t odd = size_t(start) & 1;
    // The room holds the units, a two-byte terminator and the shift.
    char* textBlock = static_cast<char*>(std::malloc(text.size() * 2 + 2 + odd));
    char* patternBlock = static_cast<char*>(std::malloc(pattern.size() * 2 + 2 + odd));
    std::memcpy(textBlock + odd, text.c_str(), text.size() * 2 + 2);
    std::memcpy(patternBlock + odd, pattern.c_str(), pattern.size() * 2 + 2);
    for (int32_t s : {start, int32_t{0}}) {
        const int32_t want = Model16(s, text, pattern, (flags & kFoldCase) != 0, InstrPos);
        const Match got =
            Instr(s, uintptr_t(textBlock + odd), uintptr_t(patternBlock + odd), flags);
        if (got.position != want || InstrPos != want) Fail("Instr 16-bit");
    }
    std::free(textBlock);
    std::free(patternBlock);
    return 0;
}
