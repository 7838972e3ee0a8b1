// runtime/arrays/sort.cpp: sorting a string array's elements by their texts, case folded.
//
// Each element gets a key: sixteen of its bytes folded and packed high byte first, so that a
// comparison is one integer comparison. Sorting by the first sixteen leaves runs of equal keys;
// each run whose texts go on is sorted again by their next sixteen bytes, and so on. Each round
// reads every text of a run once, where a comparison sort on the texts would read them once
// per comparison, from memory far apart.
#include "runtime/arrays/sort.hpp"

#include <algorithm>
#include <cstring>

#include "runtime/arrays/array_table.hpp"
#include "runtime/core/fatal.hpp"
#include "runtime/core/heap.hpp"

namespace corvalite {

namespace {

constexpr int32_t kWrongDimensions = 6;
constexpr int kKeyBytes = 16;
// A key: sixteen folded bytes, packed first byte highest, zero-padded behind a text's end.
using Key = unsigned __int128;

inline uint8_t Fold(uint8_t c) {
    return static_cast<uint8_t>(c - 'A') < 26 ? static_cast<uint8_t>(c | 0x20) : c;
}

struct Keyed {
    Key key;
    StrDesc element;
};

constexpr size_t kKeyedDepth = 64;  // past it, runs of equal keys compare their texts

Key KeyOf(const char* text) {
    Key key = 0;
    int n = 0;
    for (; n < kKeyBytes && text[n] != '\0'; ++n)
        key = key << 8 | Fold(static_cast<uint8_t>(text[n]));
    // An empty text is the zero key; a shift by the key's whole width would be undefined.
    return n == 0 ? 0 : key << (8 * (kKeyBytes - n));
}

const char* TextOf(const StrDesc& element) {
    return element.text == nullptr ? EmptyString() : element.text;
}

// A key whose last byte is zero ends its text: equal keys of that kind are equal texts.
bool TextGoesOn(Key key) {
    return (key & 0xFF) != 0;
}

// Sorts [first, last), whose texts agree in their first depth bytes and whose keys hold the
// sixteen after them.
void SortKeyed(Keyed* first, Keyed* last, size_t depth) {
    std::sort(first, last, [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    for (Keyed* run = first; run != last;) {
        Keyed* end = run + 1;
        while (end != last && end->key == run->key) ++end;
        if (end - run > 1 && TextGoesOn(run->key)) {
            const size_t next = depth + kKeyBytes;
            if (next < kKeyedDepth) {
                for (Keyed* k = run; k != end; ++k) k->key = KeyOf(TextOf(k->element) + next);
                SortKeyed(run, end, next);
            } else {
                std::sort(run, end, [next](const Keyed& a, const Keyed& b) {
                    return FoldedCompare(TextOf(a.element) + next, TextOf(b.element) + next) < 0;
                });
            }
        }
        run = end;
    }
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
    SortKeyed(keyed, keyed + count, 0);
    // Equal texts may land in any order, so the ascending order reversed is a descending one.
    if (descending) std::reverse(keyed, keyed + count);
    for (int32_t i = 0; i < count; ++i) elements[i] = keyed[i].element;
    FreeBlock(keyed);
}

}  // namespace corvalite
