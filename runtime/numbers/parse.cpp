// runtime/numbers/parse.cpp: TextToNum. The plain decimal shape is read in one pass; any other
// text goes to the Reader, which skips blanks, leading zeros and parentheses, tries the decimal
// digits and scans what they refuse for a hexadecimal or binary number. The value is then stored
// by type. Every read goes through a Text, which sees a zero byte at the text's end, so no input
// makes the reader look outside the text.
#include "runtime/numbers/parse.hpp"

#include <array>
#include <climits>
#include <cstring>

#include "runtime/numbers/parse_digits.hpp"
#include "runtime/numbers/parse_round.hpp"
#include "runtime/numbers/parse_store.hpp"
#include "runtime/numbers/parse_tables.hpp"
#include "runtime/numbers/powers.hpp"
#include "runtime/numbers/x87_mode.hpp"
#include "runtime/strings/temporaries.hpp"
#include "runtime/strings/temporaries_text.hpp"

namespace corvalite {

namespace {

using namespace parse;

constexpr size_t kNone = SIZE_MAX;
constexpr int kScaleMin = kPowerMin;  // 10^-143
constexpr int kScaleMax = 141;        // the table reaches 10^155, but no decimal scales past 141
constexpr uintptr_t kSourceTemporary = 127;
constexpr size_t kMaxCount = INT32_MAX - 2 * 256;  // count + 256 x base stays a positive int32

// The largest digit accumulator that value x 10 + 9 cannot overflow, and the largest that eight
// more digits cannot.
constexpr uint64_t kExactLimit = (UINT64_MAX - 9) / 10;
constexpr uint64_t kEightMoreLimit = (UINT64_MAX - 99999999) / 100000000;
constexpr uint32_t kPowers32[9] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
// An exponent this large is out of range whatever the point offset; saturating here keeps the
// arithmetic defined and stops a long exponent from wrapping back into range.
constexpr int64_t kExponentCap = int64_t{1} << 40;
constexpr int kMaxHexDigits = 16;
constexpr Unrounded kTen = {0xA000000000000000, -60};

constexpr uint8_t kNotHex = 0xFF;
constexpr std::array<uint8_t, 256> kHexValue = [] {
    std::array<uint8_t, 256> table{};
    for (auto& v : table) v = kNotHex;
    for (int c = '0'; c <= '9'; ++c) table[c] = static_cast<uint8_t>(c - '0');
    for (int c = 'a'; c <= 'f'; ++c) table[c] = static_cast<uint8_t>(c - 'a' + 10);
    for (int c = 'A'; c <= 'F'; ++c) table[c] = static_cast<uint8_t>(c - 'A' + 10);
    return table;
}();

// Leading blanks: every control code but the zero byte, the space, and the upper half.
inline bool IsBlank(uint8_t c) {
    return static_cast<uint8_t>(c - 1) < 32 || c >= 128;
}
// Only the zero byte, TAB, space and ")" may follow a number.
inline bool EndsNumber(uint8_t c) {
    return ScanTable[c] == kScanEnd;
}
inline bool IsDigit(uint8_t c) {
    return static_cast<uint8_t>(c - '0') < 10;
}

// A zero-terminated text. Eight characters are read at once where they lie in one page.
struct TerminatedText {
    const uint8_t* text;
    uint8_t operator[](size_t i) const { return text[i]; }
    bool Load8(size_t i, uint64_t& out) const { return LoadInPage(text + i, out); }
};

// A counted text, read as if a zero byte followed it (a temporary need not be terminated).
// Eight characters are read at once where the text holds them all.
struct CountedText {
    const uint8_t* text;
    size_t length;
    uint8_t operator[](size_t i) const { return i < length ? text[i] : 0; }
    bool Load8(size_t i, uint64_t& out) const {
        if (i >= length || length - i < sizeof out) return false;
        std::memcpy(&out, text + i, sizeof out);
        return true;
    }
};

// A zero-terminated text read a character at a time: the reference the eight-digit reading must
// match.
struct ScalarText {
    const uint8_t* text;
    uint8_t operator[](size_t i) const { return text[i]; }
    bool Load8(size_t, uint64_t&) const { return false; }
};

struct Reading {
    Value value;
    size_t end = 0;  // just past the number, its suffix included
    NumBase base = kBaseDecimal;
};

// PowersOfTen taken apart into significand and shift, the form the scaling multiplies in;
// filled with the character tables at the first call.
Unrounded Powers[kPowerCount];

[[gnu::noinline]] void PrepareTables() {
    if (!PowersBuilt()) {
        X87Mode mode;
        BuildPowers();
    }
    for (int k = 0; k < kPowerCount; ++k) Powers[k] = FromExtended(PowersOfTen[k]);
    BuildTables();  // last: a built scan table marks everything as ready
}

inline Unrounded Power(int scale) {
    return Powers[scale - kPowerMin];
}

// Digits as the x87 would accumulate them, value x 10 + digit rounded down: exactly in 64 bits
// while value x 10 + 9 still fits, in extended precision after that. Up to the switch the x87's
// values would be exact too, so the result does not depend on where it happens.
struct Digits {
    uint64_t exact = 0;
    Unrounded wide{};
    bool isWide = false;

    // Eats the run of digits at text[j], c being that character; leaves j and c after it.
    // A digit is told by its distance from "0", which costs less than its table entry.
    template <class Text>
    void EatRun(const Text& text, size_t& j, uint8_t& c) {
        uint32_t digit;
        if (!isWide) {
            // The first eight digits one at a time: most runs end within them (an integer
            // part of one digit, a fraction of a few), and a character costs less than taking
            // a word apart. A run that goes on is read eight digits at a time while the text
            // holds eight more; each step moves on by a constant, so the next read need not
            // wait for a count. The end of the run goes a character at a time again.
            const size_t runStart = j;
            for (; (digit = static_cast<uint8_t>(c - '0')) < 10 && j - runStart < 8 &&
                   exact <= kExactLimit;
                 c = text[++j]) {
                exact = exact * 10 + digit;
            }
            if (digit >= 10) return;
            uint64_t block;
            while (exact <= kEightMoreLimit && text.Load8(j, block) && NonDigitBytes(block) == 0) {
                exact = exact * kPowers32[8] + EightDigitsValue(block);
                j += 8;
            }
            c = text[j];
            for (; (digit = static_cast<uint8_t>(c - '0')) < 10 && exact <= kExactLimit;
                 c = text[++j]) {
                exact = exact * 10 + digit;
            }
            if (digit >= 10) return;
            wide = Normalized(exact);
            isWide = true;
        }
        for (; (digit = static_cast<uint8_t>(c - '0')) < 10; c = text[++j]) {
            wide = AddDown(MulDown(wide, kTen), digit);
            if (wide.significand == ~uint64_t{0} && wide.shift == kMaxShift) {
                // Past the largest extended value the x87 stays there, whatever digits follow:
                // they are only counted, and a long run of them costs a plain scan.
                while (IsDigit(c = text[++j])) {
                }
                return;
            }
        }
    }

    bool IsZero() const { return !isWide && exact == 0; }

    // The digits times 10^scale into v, with v's sign already set.
    void Scale(int scale, Value& v) const;
    void Whole(Value& v) const;
};

template <class Text>
class Reader {
public:
    explicit Reader(const Text& text) : text_(text) {}

    // Reads the number at the start of the text; false when the text is rejected.
    bool Read(Reading& out, size_t& count) {
        size_t i = 0;
        size_t level = 1;
        uint8_t c;
        // Blanks, leading zeros and opening parentheses, in any order a "(" starts over.
        for (;;) {
            while (IsBlank(c = text_[i])) ++i;
            if (c == 0) return false;
            sawZero_ = false;
            if (c == '0') {
                sawZero_ = true;
                do c = text_[++i];
                while (c == '0');
            }
            if (c != '(') break;
            ++level;
            ++i;
        }
        // Most numbers are decimal: the digit reader goes first, and whatever it accepts the
        // scan would have found decimal too. Only what it refuses is scanned, for a
        // hexadecimal or binary number.
        const bool hasSign = c == '+' || c == '-';
        if (!ReadDecimal(i + hasSign, c == '-', out) && !Scan(i, out)) return false;
        return Close(out.end, level, count);
    }

private:
    // Finds the kind of a number that is not a well-formed decimal one and hands it to the
    // hexadecimal or binary reader; a decimal kind means the text is rejected.
    bool Scan(size_t start, Reading& out) {
        bool hasSign = false;
        for (size_t j = start;; ++j) {
            // Digits and commas, the common run, stay in a loop that the branch predictor
            // follows; only the character that ends the run is dispatched.
            uint8_t c;
            uint8_t action;
            while ((action = ScanTable[c = text_[j]]) == kScanPart) ++j;
            switch (action) {
                case kScanEnd:
                case kScanPoint:
                    return false;
                case kScanBinaryOrDigit: {
                    const uint8_t next = text_[j + 1];
                    if (next == ')' || next <= ' ') return ReadBinary(start, j, hasSign, out);
                    continue;
                }
                case kScanDecimalOrDigit:
                    if (text_[j + 1] <= ')') return false;  // a decimal suffix
                    continue;
                case kScanExponent: {
                    const uint8_t next = text_[j + 1];
                    if (next <= ')') return false;
                    if (next == '+' || next == '-') ++j;  // the exponent's sign, not the number's
                    continue;
                }
                case kScanHexSuffix:
                    return ReadHexSuffix(start, j, hasSign, out);
                case kScanBinarySuffix:
                    return ReadBinary(start, j, hasSign, out);
                case kScanHexPrefix:
                    return j == start && ReadHexPrefix(j + 1, out);
                case kScanSign:
                    // A sign inside the digits would be taken for the number's own: refuse it.
                    if (j != start) return false;
                    hasSign = true;
                    continue;
                default:  // kScanError, and a "(" once the number has begun
                    return false;
            }
        }
    }

    // Digits from `from` with "." and "," passed over, an exponent, a "d" suffix.
    bool ReadDecimal(size_t from, bool negative, Reading& out) {
        size_t pointAt = kNone;  // just past the first point
        Digits digits;
        bool any = sawZero_;
        size_t j = from;
        uint8_t c = text_[j];
        // The common shape, digits, a point, digits, in two tight runs; the table sorts out
        // commas and further points.
        digits.EatRun(text_, j, c);
        any |= j != from;
        if (c == '.') {
            pointAt = j + 1;
            c = text_[++j];
            const size_t fractionStart = j;
            digits.EatRun(text_, j, c);
            any |= j != fractionStart;
        }
        uint8_t action;
        while ((action = DigitTable[c]) == kDigitSkip) {
            if (c == '.' && pointAt == kNone) pointAt = j + 1;
            c = text_[++j];
            const size_t runStart = j;
            digits.EatRun(text_, j, c);
            any |= j != runStart;
        }
        const size_t digitsEnd = j;
        bool hasExponent = false;
        int64_t exponent = 0;
        if (action == kDigitExponent) {
            hasExponent = true;
            c = text_[++j];
            const bool exponentNegative = c == '-';
            if (c == '+' || c == '-') c = text_[++j];
            if (!IsDigit(c)) return false;  // an exponent letter needs a digit
            do {
                if (exponent < kExponentCap) exponent = exponent * 10 + (c - '0');
                c = text_[++j];
            } while (IsDigit(c));
            if (exponentNegative) exponent = -exponent;
        }
        if (!any) return false;
        if (c == 'd' || c == 'D') c = text_[++j];
        if (!EndsNumber(c)) return false;

        Value& v = out.value;
        v = Value{};
        v.negative = negative;
        if (pointAt != kNone || hasExponent) {
            const int64_t pointOffset =
                pointAt == kNone ? 0 : static_cast<int64_t>(digitsEnd - pointAt);
            const int64_t scale = exponent - pointOffset;
            if (scale < kScaleMin || scale > kScaleMax) return false;
            digits.Scale(static_cast<int>(scale), v);
        } else {
            digits.Whole(v);
        }
        out.end = j;
        out.base = kBaseDecimal;
        return true;
    }

    // Hexadecimal digits from the number's start up to the "h" at suffixAt.
    bool ReadHexSuffix(size_t start, size_t suffixAt, bool hasSign, Reading& out) {
        if (hasSign || suffixAt - start > kMaxHexDigits) return false;
        if (suffixAt == start && !sawZero_) return false;
        uint64_t bits = 0;
        for (size_t k = start; k < suffixAt; ++k) {
            const uint8_t digit = kHexValue[text_[k]];
            if (digit == kNotHex) return false;
            bits = bits << 4 | digit;
        }
        return Finish(SignedBits(static_cast<int64_t>(bits)), suffixAt + 1, kBaseHex, out);
    }

    // Hexadecimal digits after a "$", "x" or "X" prefix.
    bool ReadHexPrefix(size_t from, Reading& out) {
        uint64_t bits = 0;
        size_t k = from;
        for (uint8_t digit; (digit = kHexValue[text_[k]]) != kNotHex; ++k) {
            if (k - from == kMaxHexDigits) return false;
            bits = bits << 4 | digit;
        }
        if (k == from) return false;
        return Finish(SignedBits(static_cast<int64_t>(bits)), k, kBaseHex, out);
    }

    // Binary digits from the number's start up to the suffix at suffixAt; a longer number keeps
    // its last 32 digits.
    bool ReadBinary(size_t start, size_t suffixAt, bool hasSign, Reading& out) {
        if (hasSign) return false;
        if (suffixAt == start && !sawZero_) return false;
        uint32_t bits = 0;
        for (size_t k = start; k < suffixAt; ++k) {
            const uint8_t c = text_[k];
            if (c != '0' && c != '1') return false;
            bits = bits << 1 | (c - '0');
        }
        return Finish(SignedBits(static_cast<int32_t>(bits)), suffixAt + 1, kBaseBinary, out);
    }

    static Value SignedBits(int64_t bits) {
        Value v;
        v.negative = bits < 0;
        v.magnitude = v.negative ? 0 - static_cast<uint64_t>(bits) : static_cast<uint64_t>(bits);
        return v;
    }

    bool Finish(const Value& v, size_t end, NumBase base, Reading& out) {
        if (!EndsNumber(text_[end])) return false;
        out.value = v;
        out.end = end;
        out.base = base;
        return true;
    }

    // The count: up to the number's end, or with parentheses up to the first ")" after it and
    // then one ")" directly following for each further "(".
    bool Close(size_t end, size_t level, size_t& count) {
        count = end;
        if (level > 1) {
            for (uint8_t c; (c = text_[count]) != ')'; ++count) {
                if (c == 0) return false;
            }
            ++count;
            for (size_t open = level - 2; open > 0; --open, ++count) {
                if (text_[count] != ')') return false;
            }
        }
        return true;
    }

    const Text text_;       // by value: a pointer and perhaps a length, kept in registers
    bool sawZero_ = false;  // leading zeros were skipped: they count as the number's digits
};

// The common shape, [sign] digits [. digits] [e [sign] digits] directly before an end
// character, read in one pass with few live values. Anything else (blanks, leading parentheses,
// commas, suffixes, errors) is left to the Reader, which reads this shape the same way.
template <class Text>
inline bool ReadPlain(const Text& text, Reading& out, size_t& count) {
    size_t j = 0;
    uint8_t c = text[0];
    const bool negative = c == '-';
    if (c == '-' || c == '+') c = text[++j];
    const size_t start = j;
    Digits digits;
    digits.EatRun(text, j, c);
    int32_t scale = 0;
    bool scaled = false;
    if (c == '.') {
        scaled = true;
        const size_t fraction = ++j;
        c = text[j];
        digits.EatRun(text, j, c);
        if (j - fraction > static_cast<size_t>(-kScaleMin)) return false;
        scale = -static_cast<int32_t>(j - fraction);
        if (j == start + 1) return false;  // a point without digits
    } else if (j == start) {
        return false;
    }
    if ((c | 0x20) == 'e') {
        c = text[++j];
        const bool exponentNegative = c == '-';
        if (c == '-' || c == '+') c = text[++j];
        const size_t exponentStart = j;
        int32_t exponent = 0;
        for (uint32_t digit; (digit = static_cast<uint8_t>(c - '0')) < 10; c = text[++j]) {
            exponent = exponent * 10 + static_cast<int32_t>(digit);
            if (exponent > 100000) return false;  // out of range anyway; the Reader says so
        }
        if (j == exponentStart) return false;
        scale += exponentNegative ? -exponent : exponent;
        scaled = true;
    }
    if (!EndsNumber(c)) return false;
    if (scaled && (scale < kScaleMin || scale > kScaleMax)) return false;
    out.value.negative = negative;
    if (scaled) {
        digits.Scale(scale, out.value);
    } else {
        digits.Whole(out.value);
    }
    out.end = j;
    out.base = kBaseDecimal;
    count = j;
    return true;
}

void Digits::Scale(int scale, Value& v) const {
    if (IsZero()) return;  // zero times the power stays the exact zero
    v.form = Value::kScaled;
    v.scaled = MulDown(isWide ? wide : Normalized(exact), Power(scale));
}

void Digits::Whole(Value& v) const {
    if (isWide) {
        v.form = Value::kScaled;
        v.scaled = wide;
    } else {
        v.magnitude = exact;
    }
}

[[gnu::always_inline]] inline NumParse Finish(const Reading& reading, size_t count,
                                              uintptr_t destination, int32_t type) {
    // A count the second result cannot hold would read as a negative one: the text is refused.
    if (count > kMaxCount) return {kNumError, kNumError};
    const int32_t taken = static_cast<int32_t>(count) + 256 * reading.base;
    if (type == kNumDouble && destination >= kFirstAddress) {  // the usual request, first
        Put(destination, ToDoubleDown(reading.value));
        return {0, taken};
    }
    if (!DestinationFits(destination, type)) return {kNumError, kNumError};
    return {Store(reading.value, destination, type), taken};
}

// Everything but the plain shape, out of line, so that the plain reading keeps its few values
// in registers.
template <class Text>
[[gnu::noinline]] NumParse ParseFull(const Text& text, uintptr_t destination, int32_t type) {
    Reading reading;
    size_t count;
    if (!Reader<Text>(text).Read(reading, count)) return {kNumError, kNumError};
    return Finish(reading, count, destination, type);
}

template <class Text>
NumParse Parse(const Text& text, uintptr_t destination, int32_t type) {
    Reading reading;
    size_t count;
    if (!ReadPlain(text, reading, count)) return ParseFull(text, destination, type);
    return Finish(reading, count, destination, type);
}

}  // namespace

NumParse TextToNum(uintptr_t source, uintptr_t destination, int32_t type) {
    if (!TablesBuilt()) PrepareTables();
    if (source == kSourceTemporary) {
        const StrDesc& current = CurrentTempText();
        if (current.text == nullptr) return {kNumError, kNumError};
        const CountedText text{reinterpret_cast<const uint8_t*>(current.text),
                               Magnitude(current.length)};
        return Parse(text, destination, type);
    }
    if (source < kFirstAddress) return {kNumError, kNumError};
    const char* text = ReadableText(reinterpret_cast<const char*>(source));
    return Parse(TerminatedText{reinterpret_cast<const uint8_t*>(text)}, destination, type);
}

}  // namespace corvalite

namespace corvalite::parse {

NumParse TextToNumScalar(const char* text, uintptr_t destination, int32_t type) {
    if (!TablesBuilt()) PrepareTables();
    return Parse(ScalarText{reinterpret_cast<const uint8_t*>(text)}, destination, type);
}

}  // namespace corvalite::parse
