// Case maps: the 8-bit one from the code page's tables, the 16-bit one from the C library's
// Unicode character data (simple, one-to-one mappings).
#include "platform/kernel/case_map.hpp"

#include <locale.h>
#include <wctype.h>

#include "platform/kernel/code_page.hpp"
#include "platform/kernel/error.hpp"

namespace win {

namespace {

constexpr DWORD LCMAP_LINGUISTIC_CASING = 0x01000000;

// The locale-independent Unicode tables; C.UTF-8 ships with the C library itself. Without it
// only Latin-1 is mapped.
locale_t UnicodeCtype() {
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    return locale;
}

WCHAR MapUnit(WCHAR c, bool upper, locale_t locale) {
    if (c >= 0xD800 && c <= 0xDFFF) return c;  // surrogates are halves of other characters
    if (locale != locale_t{}) {
        wint_t mapped = upper ? towupper_l(c, locale) : towlower_l(c, locale);
        // A simple mapping of a BMP character that leaves the BMP cannot be stored in one unit.
        return mapped <= 0xFFFF ? static_cast<WCHAR>(mapped) : c;
    }
    if (c > 0xFF) return c;
    bool letterRange = c != 0xF7 && c != 0xD7;
    if (upper) {
        if (c == 0xFF) return 0x178;
        if (c == 0xB5) return 0x39C;
        if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && letterRange)) return c - 32;
        return c;
    }
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && letterRange)) return c + 32;
    return c;
}

}  // namespace

DWORD CharUpperBuffA(char* text, DWORD length) {
    if (text == nullptr) return 0;
    for (DWORD i = 0; i < length; ++i) {
        text[i] = static_cast<char>(UpperCp1252(static_cast<unsigned char>(text[i])));
    }
    return length;
}

DWORD CharLowerBuffA(char* text, DWORD length) {
    if (text == nullptr) return 0;
    for (DWORD i = 0; i < length; ++i) {
        text[i] = static_cast<char>(LowerCp1252(static_cast<unsigned char>(text[i])));
    }
    return length;
}

int LCMapStringW(LCID /*locale*/, DWORD flags, const WCHAR* source, int sourceLength, WCHAR* dest,
                 int destLength) {
    DWORD casing = flags & ~LCMAP_LINGUISTIC_CASING;
    if (casing != LCMAP_UPPERCASE && casing != LCMAP_LOWERCASE) {
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    if (source == nullptr || sourceLength == 0 || sourceLength < -1 || destLength < 0 ||
        (dest == nullptr && destLength != 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (sourceLength == -1) {
        sourceLength = 1;  // the terminator is mapped and counted too
        while (source[sourceLength - 1] != 0) ++sourceLength;
    }
    if (destLength == 0) return sourceLength;
    if (destLength < sourceLength) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    bool upper = casing == LCMAP_UPPERCASE;
    locale_t locale = UnicodeCtype();
    for (int i = 0; i < sourceLength; ++i) dest[i] = MapUnit(source[i], upper, locale);
    return sourceLength;
}

}  // namespace win
