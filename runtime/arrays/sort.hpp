// runtime/arrays/sort.hpp: sorting a string array's elements by their texts, case folded.
#pragma once
#include <cstdint>

namespace corvalite {

// Sorts the first count elements (0: all) of array number in ascending order, or of array
// -number in descending order. Texts compare up to their first zero with A-Z taken as a-z and
// other bytes unsigned; a never-assigned element is the empty text. Only descriptors move; texts
// equal but for case land in any order. Never created, or a count outside the array: fatal error
// 6; erased: 7.
void SortArray(int32_t number, int32_t count);

// The order SortArray uses: negative, zero or positive.
int FoldedCompare(const char* a, const char* b);

}  // namespace corvalite
