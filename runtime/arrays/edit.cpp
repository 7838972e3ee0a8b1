// runtime/arrays/edit.cpp: inserting, deleting and clearing at the element last read, and
// exchanging arrays.
#include "runtime/arrays/edit.hpp"

#include <cstring>
#include <utility>

#include "runtime/arrays/array_table.hpp"
#include "runtime/arrays/element.hpp"
#include "runtime/core/fatal.hpp"
#include "runtime/core/heap.hpp"

namespace corvalite {

namespace {

constexpr int32_t kHeapError = 1;
constexpr int32_t kWrongDimensions = 6;

bool IsArrayNumber(int32_t number) {
    return number >= 0 && number < kArrayCount;
}

void Release(StrDesc& element) {
    if (element.length > 0) FreeBlock(element.text);
    element = {EmptyString(), 0};
}

}  // namespace

void InsertDelete(int32_t n) {
    const int32_t number = CurrentArray;
    ArrayHeader* header = LiveArray(number);
    const int64_t count = header->count;
    const int64_t i = CurrentIndex;
    // After deleting the last element the index names the place behind it: nothing is there.
    if (i < 0 || i >= count) FatalLine(kWrongDimensions);
    const int64_t m = count + n;
    if (m <= 0) return;
    if (n == 0) {
        Release(Elements(header)[i]);
        return;
    }
    if (m > INT32_MAX) FatalError(kHeapError, nullptr);
    // The storage moves or shifts: a temporary read from it must not be assigned through.
    ForgetOrigins(header, header->count);
    if (n > 0) {
        header = ResizeArray(number, static_cast<int32_t>(m));
        StrDesc* elements = Elements(header);
        std::memmove(elements + i + n, elements + i,
                     sizeof(StrDesc) * static_cast<size_t>(count - i));
        for (int64_t k = i; k < i + n; ++k) elements[k] = {EmptyString(), 0};
    } else {
        const int64_t gone = -int64_t{n};
        if (i + gone > count) FatalLine(kWrongDimensions);
        StrDesc* elements = Elements(header);
        for (int64_t k = i; k < i + gone; ++k) Release(elements[k]);
        std::memmove(elements + i, elements + i + gone,
                     sizeof(StrDesc) * static_cast<size_t>(count - i - gone));
        ResizeArray(number, static_cast<int32_t>(m));
    }
}

void SwapArrays(int32_t a, int32_t b) {
    if (!IsArrayNumber(a) || !IsArrayNumber(b)) FatalLine(kWrongDimensions);
    std::swap(ArrayTable[a], ArrayTable[b]);
    std::swap(ArrayKinds[a], ArrayKinds[b]);
}

}  // namespace corvalite
