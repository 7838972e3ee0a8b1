// platform/kernel/code_page.hpp: the 8-bit code page 1252 against 16-bit Unicode, one character
// at a time, and its case tables.
#pragma once
#include "platform/kernel/types.hpp"

namespace win {

// The Unicode character of an 8-bit one. The five codes 1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) map to the control characters of the same value.
WCHAR WideFromCp1252(unsigned char c);
// The 8-bit character of a Unicode one, or '?' when 1252 has none.
unsigned char Cp1252FromWide(WCHAR c);

// Upper and lower case of an 8-bit character.
unsigned char UpperCp1252(unsigned char c);
unsigned char LowerCp1252(unsigned char c);

}  // namespace win
