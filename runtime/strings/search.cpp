// runtime/strings/search.cpp: Instr over 8-bit texts, its starting points and operands.
#include "runtime/strings/search.hpp"

#include <cstring>

#include "runtime/strings/search_scan.hpp"
#include "runtime/strings/search_wide.hpp"
#include "runtime/strings/temporaries.hpp"
#include "runtime/strings/temporaries_text.hpp"

namespace corvalite {

int32_t InstrPos = 0;

namespace {

constexpr uintptr_t kLastTempCode = 127;
constexpr uint64_t kUnbounded = ~uint64_t{0};
// The offset of the last match a 32-bit position can report.
constexpr int64_t kLastReportable = INT32_MAX - 1;

// What the last search learnt of its text: bytes [0, extent) hold no zero, and with whole the
// terminator is at extent. Only a continued search (start 0, which by contract follows a search
// of the same text) and InstrKnownLength trust it, so that listing every occurrence does not
// measure the text again for each one. Any other start measures afresh: another text may now
// live at the same address, and trusting the old length would read past its terminator.
struct Seen {
    const uint8_t* text = nullptr;
    uint64_t extent = 0;
    bool whole = false;
};
Seen seen;
bool lengthVouched = false;  // set by InstrKnownLength for the one Instr call it makes

void Learn(const uint8_t* text, uint64_t extent, bool whole) {
    if (seen.text != text) seen = Seen{text, 0, false};
    if (whole) {
        seen.extent = extent;
        seen.whole = true;
    } else if (!seen.whole && extent > seen.extent) {
        seen.extent = extent;
    }
}

// min(length of text, want), reading no byte past the terminator.
uint64_t Prefix(const uint8_t* text, uint64_t want, bool trustSeen) {
    uint64_t known = 0;
    if (trustSeen && seen.text == text) {
        if (seen.whole || want <= seen.extent) return seen.extent < want ? seen.extent : want;
        known = seen.extent;
    }
    const char* rest = reinterpret_cast<const char*>(text + known);
    const uint64_t more = want == kUnbounded ? std::strlen(rest) : strnlen(rest, want - known);
    const uint64_t got = known + more;
    // A fresh measurement replaces whatever was learnt of an older text at this address.
    if (!trustSeen) seen = Seen{};
    Learn(text, got, got < want);
    return got;
}

Match Found(const uint8_t* text, int64_t at, size_t length) {
    const int64_t position = at + 1;
    // Positions are 32-bit; a match beyond them cannot be reported.
    if (at > kLastReportable) return {nullptr, 0};
    Learn(text, static_cast<uint64_t>(at) + length, false);
    return {reinterpret_cast<char*>(const_cast<uint8_t*>(text + at)),
            static_cast<int32_t>(position)};
}

// Word characters are the codes 65..255; the text's terminator (0) separates.
bool StandsAlone(const uint8_t* text, int64_t at, size_t length) {
    if (text[at + static_cast<int64_t>(length)] > 64) return false;
    return at == 0 || text[at - 1] <= 64;
}

Match Forward(const uint8_t* text, int32_t start, const Needle& needle, bool wholeWord,
              bool trustSeen) {
    const uint64_t from = start > 0 ? uint64_t(start) - 1 : start == 0 ? uint64_t(InstrPos) : 0;
    // A start beyond the text's end finds nothing; the bytes before it are measured first.
    if (from != 0 && Prefix(text, from, trustSeen) < from) return {nullptr, 0};
    if (from == 0) seen = Seen{text, 0, false};
    if (needle.length == 1) {
        const char* hit = std::strchr(reinterpret_cast<const char*>(text + from), needle.bytes[0]);
        if (hit == nullptr) return {nullptr, 0};
        return Found(text, reinterpret_cast<const uint8_t*>(hit) - text, 1);
    }
    for (uint64_t at = from;;) {
        const int64_t hit = FindForward(text, at, needle);
        if (hit < 0) return {nullptr, 0};
        if (!wholeWord || StandsAlone(text, hit, needle.length))
            return Found(text, hit, needle.length);
        at = static_cast<uint64_t>(hit) + 1;
    }
}

// Candidates run from e - 2 down to 1 (a one-character pattern from e - 1), cut to those that fit
// before the terminator.
Match Backward(const uint8_t* text, int32_t start, const Needle& needle, bool wholeWord,
               bool trustSeen) {
    const int64_t length = static_cast<int64_t>(needle.length);
    int64_t last;  // 0-based offset of the first candidate
    const bool lengthKnown = trustSeen && seen.text == text && seen.whole;
    if (start < 0 && !lengthKnown) {
        // From the end: one pass finds the terminator and the last match before it. A single
        // character is compared exactly and needs no whole-word test.
        const Needle searched =
            length == 1 ? Needle{needle.bytes, 1, ScanFold::kExact} : needle;
        uint64_t textLength = 0;
        const int64_t hit = FindLast(text, kLastReportable, searched, &textLength);
        seen = Seen{};
        Learn(text, textLength, true);
        if (hit < 0) return {nullptr, 0};
        if (length == 1 || !wholeWord || StandsAlone(text, hit, needle.length))
            return Found(text, hit, needle.length);
        last = hit - 1;
    } else if (start < 0) {
        const int64_t textLength = static_cast<int64_t>(Prefix(text, kUnbounded, trustSeen));
        last = textLength - length;
    } else {
        const int64_t e = start > 0 ? int64_t{start} : int64_t{InstrPos} + 1;
        last = length == 1 ? e - 2 : e - 3;
        if (last < 0) return {nullptr, 0};
        const int64_t fits =
            static_cast<int64_t>(Prefix(text, static_cast<uint64_t>(last + length), trustSeen)) -
            length;
        if (fits < last) last = fits;
    }
    // Positions are 32-bit: in a longer text the search starts at the last reportable one, so
    // that a match above it cannot hide the matches below.
    if (last > kLastReportable) last = kLastReportable;
    if (last < 0) return {nullptr, 0};
    if (needle.length == 1) {
        const void* hit = memrchr(text, needle.bytes[0], static_cast<size_t>(last) + 1);
        if (hit == nullptr) return {nullptr, 0};
        return Found(text, static_cast<const uint8_t*>(hit) - text, 1);
    }
    for (;;) {
        const int64_t hit = FindBackward(text, last, needle);
        if (hit < 0) return {nullptr, 0};
        if (!wholeWord || StandsAlone(text, hit, needle.length))
            return Found(text, hit, needle.length);
        last = hit - 1;
    }
}

// An empty temporary (null text) is searched as an empty text.
const char* SearchedText(const StrDesc& entry) {
    return entry.text != nullptr ? entry.text : "";
}

}  // namespace

Match Instr(int32_t start, uintptr_t text, uintptr_t pattern, uint32_t flags) {
    const bool trustSeen = start == 0 || lengthVouched;
    lengthVouched = false;
    const char* textAt = ReadableText(reinterpret_cast<const char*>(text));
    const char* patternAt = ReadableText(reinterpret_cast<const char*>(pattern));
    if (text <= kLastTempCode && pattern <= kLastTempCode) {
        patternAt = SearchedText(CurrentTempText());
        TempStep(-1);  // the text's temporary becomes current again
        textAt = SearchedText(CurrentTempText());
    } else if (text <= kLastTempCode) {
        textAt = SearchedText(CurrentTempText());
    } else if (pattern <= kLastTempCode) {
        patternAt = SearchedText(CurrentTempText());
    }

    Match match{nullptr, 0};
    if ((flags & kWide) != 0) {
        seen = Seen{};
        match = InstrWide(start, reinterpret_cast<const char16_t*>(textAt),
                          reinterpret_cast<const char16_t*>(patternAt), (flags & kFoldCase) != 0);
    } else {
        ForgetWide();
        const auto* textBytes = reinterpret_cast<const uint8_t*>(textAt);
        const auto* patternBytes = reinterpret_cast<const uint8_t*>(patternAt);
        const size_t length = std::strlen(patternAt);
        const ScanFold fold = (flags & kFoldCase) != 0    ? ScanFold::kAll
                              : (flags & kFoldFirst) != 0 ? ScanFold::kFirst
                                                          : ScanFold::kExact;
        const Needle needle{patternBytes, length, fold};
        // Whole words are only asked of patterns that begin with a printable character.
        const bool wholeWord =
            (flags & kWholeWord) != 0 && patternBytes[0] >= 33 && patternBytes[0] <= 127;
        if (length != 0) {
            match = (flags & kBackwards) != 0
                        ? Backward(textBytes, start, needle, wholeWord, trustSeen)
                        : Forward(textBytes, start, needle, wholeWord, trustSeen);
        }
    }
    InstrPos = match.position;
    return match;
}

Match InstrKnownLength(int32_t start, const char* text, uint64_t length, const char* pattern,
                       uint32_t flags) {
    seen = Seen{reinterpret_cast<const uint8_t*>(text), length, true};
    lengthVouched = true;
    return Instr(start, reinterpret_cast<uintptr_t>(text), reinterpret_cast<uintptr_t>(pattern),
                 flags);
}

}  // namespace corvalite
