// runtime/arrays/edit.hpp: inserting, deleting and clearing at the element last read, and
// exchanging arrays.
#pragma once
#include <cstdint>

namespace corvalite {

// At element CurrentIndex of array CurrentArray: n > 0 inserts n empty elements before it, n < 0
// deletes -n elements from it on, 0 clears it. A count that would fall to 0 or below changes
// nothing. Never created: fatal error 6; erased: 7; an index outside the array, or a deletion
// past its end: 6. The block keeps one spare, zeroed element behind the last.
void InsertDelete(int32_t n);
// Exchanges the arrays of two numbers, whatever state they are in.
void SwapArrays(int32_t a, int32_t b);

}  // namespace corvalite
