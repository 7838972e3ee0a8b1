// runtime/numbers/parse_tables.hpp: the two character tables of the number reader, built at the
// first call from a compact list of (character, action) pairs.
#pragma once
#include <cstdint>

namespace corvalite::parse {

// What a character does while the extent and the kind of a number are found. Zero is kept free:
// a zero first entry means the tables are not built yet.
enum ScanAction : uint8_t {
    kScanError = 1,
    kScanEnd,             // zero byte, TAB, space, ")": the number's characters end here
    kScanPoint,           // the decimal point: a decimal number, read by the digit reader
    kScanPart,            // a digit, a comma or a letter that can only be a hexadecimal digit
    kScanBinaryOrDigit,   // "b": binary suffix before ")" or a code of 32 or less
    kScanDecimalOrDigit,  // "d": decimal suffix before a code of 41 (")") or less
    kScanExponent,        // "e": an exponent letter (or a hexadecimal digit before "h")
    kScanHexSuffix,       // "h"
    kScanBinarySuffix,    // "y"
    kScanHexPrefix,       // "$", "x": only as the number's first character
    kScanSign,            // "+", "-"
    kScanOpen,            // "("
};

// The digit table's actions are numbered from a base that the list itself gives, so that the two
// tables never share an action number.
constexpr uint8_t kDigitActionBase = 16;
enum DigitAction : uint8_t {
    kDigitEnd = kDigitActionBase,  // every other character
    kDigitValue,                   // "0" to "9"
    kDigitSkip,                    // "." and ",": passed over
    kDigitExponent,                // "e", "E"
};

extern uint8_t ScanTable[256];
extern uint8_t DigitTable[256];

inline bool TablesBuilt() {
    return ScanTable[0] != 0;
}
// Fills both tables from the list; run once, before the first lookup.
void BuildTables();

}  // namespace corvalite::parse
