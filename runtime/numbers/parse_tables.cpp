// runtime/numbers/parse_tables.cpp: the compact list the reader's tables are built from.
#include "runtime/numbers/parse_tables.hpp"

#include <cstring>

namespace corvalite::parse {

uint8_t ScanTable[256];
uint8_t DigitTable[256];

namespace {

// Pairs of (character, action); the pair for "0" stands for all ten digits. kListBase and the
// four bytes after it (little endian) end the scan table's pairs and give the base that the digit
// table's action numbers are counted from; kListEnd ends the list. Neither is a character that a
// pair names.
constexpr uint8_t kListBase = 128;
constexpr uint8_t kListEnd = 255;
// clang-format off
constexpr uint8_t kActionList[] = {
    0, kScanEnd, '\t', kScanEnd, ' ', kScanEnd, ')', kScanEnd,
    '.', kScanPoint,
    '0', kScanPart, ',', kScanPart,
    'a', kScanPart, 'A', kScanPart, 'c', kScanPart, 'C', kScanPart, 'f', kScanPart, 'F', kScanPart,
    'b', kScanBinaryOrDigit, 'B', kScanBinaryOrDigit,
    'd', kScanDecimalOrDigit, 'D', kScanDecimalOrDigit,
    'e', kScanExponent, 'E', kScanExponent,
    'h', kScanHexSuffix, 'H', kScanHexSuffix,
    'y', kScanBinarySuffix, 'Y', kScanBinarySuffix,
    '$', kScanHexPrefix, 'x', kScanHexPrefix, 'X', kScanHexPrefix,
    '+', kScanSign, '-', kScanSign,
    '(', kScanOpen,
    kListBase, kDigitActionBase, 0, 0, 0,
    '0', kDigitValue - kDigitActionBase,
    '.', kDigitSkip - kDigitActionBase, ',', kDigitSkip - kDigitActionBase,
    'e', kDigitExponent - kDigitActionBase, 'E', kDigitExponent - kDigitActionBase,
    kListEnd,
};
// clang-format on

}  // namespace

void BuildTables() {
    std::memset(ScanTable, kScanError, sizeof ScanTable);
    std::memset(DigitTable, kDigitEnd, sizeof DigitTable);
    uint8_t* table = ScanTable;
    uint32_t base = 0;
    for (size_t i = 0; kActionList[i] != kListEnd;) {
        if (kActionList[i] == kListBase) {
            std::memcpy(&base, &kActionList[i + 1], sizeof base);
            table = DigitTable;
            i += 1 + sizeof base;
            continue;
        }
        const uint8_t character = kActionList[i];
        const uint8_t action = static_cast<uint8_t>(kActionList[i + 1] + base);
        const int run = character == '0' ? 10 : 1;
        for (int k = 0; k < run; ++k) table[character + k] = action;
        i += 2;
    }
}

}  // namespace corvalite::parse
