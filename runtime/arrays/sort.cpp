// runtime/arrays/sort.cpp: sorting a string array's elements by their texts, case folded.
//
// Each element gets a key: its first eight bytes folded and packed high byte first, so that most
// comparisons are one integer comparison; only texts whose first eight folded bytes agree are
// compared further, byte by byte.
#include "runtime/arrays/sort.hpp"

#include <algorithm>
#include <cstring>

#include "runtime/arrays/array_table.hpp"
#include "runtime/core/fatal.hpp"
#include "runtime/core/heap.hpp"

namespace corvalite {

namespace {

constexpr int32_t kWrongDimensions = 6;
constexpr int kKeyBytes = 8;

inline uint8_t Fold(uint8_t c) {
    return static_cast<uint8_t>(c - 'A') < 26 ? static_cast<uint8_t>(c | 0x20) : c;
}

struct Keyed {
    uint64_t key;  // first eight folded bytes, zero-padded behind a text's end
    StrDesc element;
};

uint64_t KeyOf(const char* text) {
    uint64_t key = 0;
    int n = 0;
    for (; n < kKeyBytes && text[n] != '\0'; ++n) key = key << 8 | Fold(static_cast<uint8_t>(text[n]));
    return key << (8 * (kKeyBytes - n));
}

const char* TextOf(const StrDesc& element) {
    return element.text == nullptr ? EmptyString() : element.text;
}

// Equal keys: a text that ended inside the key is equal to the other; else go on past the key.
bool Less(const Keyed& a, const Keyed& b) {
    if (a.key != b.key) return a.key < b.key;
    if ((a.key & 0xFF) == 0) return false;
    return FoldedCompare(TextOf(a.element) + kKeyBytes, TextOf(b.element) + kKeyBytes) < 0;
}

}  // namespace

int FoldedCompare(const char* a, const char* b) {
    for (;; ++a, ++b) {
        const uint8_t x = Fold(static_cast<uint8_t>(*a));
        const uint8_t y = Fold(static_cast<uint8_t>(*b));
        if (x != y || x == 0) return x - y;
    }
}

void SortArray(int32_t number, int32_t count) {
    const bool descending = number < 0;
    const int64_t array = descending ? -int64_t{number} : number;
    if (array >= kArrayCount) FatalLine(kWrongDimensions);
    ArrayHeader* header = LiveArray(static_cast<int32_t>(array));
    if (count == 0) count = header->count;
    if (count < 0 || count > header->count) FatalLine(kWrongDimensions);
    if (count < 2) return;

    StrDesc* elements = Elements(header);
    auto* keyed = static_cast<Keyed*>(AllocBlock(sizeof(Keyed) * static_cast<size_t>(count), 0));
    for (int32_t i = 0; i < count; ++i) keyed[i] = {KeyOf(TextOf(elements[i])), elements[i]};
    if (descending) {
        std::sort(keyed, keyed + count, [](const Keyed& a, const Keyed& b) { return Less(b, a); });
    } else {
        std::sort(keyed, keyed + count, Less);
    }
    for (int32_t i = 0; i < count; ++i) elements[i] = keyed[i].element;
    FreeBlock(keyed);
}

}  // namespace corvalite
