// runtime/numbers/format_text.cpp: the words around a formatted number.
#include "runtime/numbers/format_text.hpp"

namespace corvalite {

namespace {

// The byte k places ahead, or 0 past the text's end.
inline unsigned char Peek(const FormatSource& source, size_t k) {
    return k < source.left ? static_cast<unsigned char>(source.at[k]) : 0;
}

inline void Skip(FormatSource& source, size_t k) {
    source.at += k;
    source.left -= k;
}

enum class Copied { kChar, kEnd, kFull };

// Copies one character or escape. Peek never reads past a zero byte: it looks at byte k only
// after bytes 0..k-1 were seen to be non-zero.
Copied CopyOne(FormatSource& source, char*& out, const char* limit) {
    unsigned char c = Peek(source, 0);
    if (c == 0) return Copied::kEnd;
    if (c == '\\' && Peek(source, 1) == 'n') {
        if (limit - out < 2) return Copied::kFull;
        *out++ = '\r';
        *out++ = '\n';
        Skip(source, 2);
        return Copied::kChar;
    }
    if (out == limit) return Copied::kFull;
    if (c == '\\' && Peek(source, 1) == 't') {
        *out++ = '\t';
        Skip(source, 2);
    } else {
        *out++ = static_cast<char>(c);
        Skip(source, 1);
    }
    return Copied::kChar;
}

// Applies the character after "%"; true when it set the digit count.
bool Apply(unsigned char c, NumberForm& form) {
    if (c == 'i') {
        ++form.mode;
    } else if (c == 'u') {
        --form.mode;
    } else if (c >= '1' && c <= '9') {
        form.digits = c - '0';
        return true;
    } else if (c >= ':' && c <= 'J') {
        form.digits = c - 55;  // ':' is 3, 'A' is 10, 'J' is 19
        return true;
    }
    return false;
}

}  // namespace

char* CopyUntilPlaceholder(FormatSource& source, char* out, const char* limit, NumberForm& form,
                           bool* found) {
    *found = false;
    for (;;) {
        unsigned char next = Peek(source, 0) == '%' ? Peek(source, 1) : 0;
        if (next >= 33 && next <= 127) {
            // A digit count takes one more character with it, unread, unless the text ends.
            size_t length = Apply(next, form) && Peek(source, 2) != 0 ? 3 : 2;
            Skip(source, length);
            *found = true;
            return out;
        }
        if (CopyOne(source, out, limit) != Copied::kChar) return out;
    }
}

char* CopyRest(FormatSource& source, char* out, const char* limit) {
    while (CopyOne(source, out, limit) == Copied::kChar) {
    }
    return out;
}

}  // namespace corvalite
