// platform/kernel/case_map.hpp: 8-bit (code page 1252) and 16-bit (Unicode simple) case maps.
#pragma once
#include "platform/kernel/types.hpp"

namespace win {

// Converts length bytes in place; returns length.
DWORD CharUpperBuffA(char* text, DWORD length);
DWORD CharLowerBuffA(char* text, DWORD length);

constexpr DWORD LCMAP_LOWERCASE = 0x100;
constexpr DWORD LCMAP_UPPERCASE = 0x200;
constexpr LCID LOCALE_USER_DEFAULT = 0x400;
// With LCMAP_UPPERCASE or LCMAP_LOWERCASE: maps sourceLength units (-1: up to and including the
// terminator) into dest and returns the units written; with destLength 0 returns the size needed.
int LCMapStringW(LCID locale, DWORD flags, const WCHAR* source, int sourceLength, WCHAR* dest,
                 int destLength);

}  // namespace win
