// runtime/arrays/array_table.cpp: creating and erasing string arrays and fixed-element arrays.
#include "runtime/arrays/array_table.hpp"

#include <cstdint>

#include "platform/kernel/heap.hpp"
#include "platform/kernel/types.hpp"
#include "runtime/core/fatal.hpp"
#include "runtime/core/heap.hpp"
#include "runtime/strings/column_splice.hpp"
#include "runtime/strings/temporaries.hpp"

namespace corvalite {

uintptr_t ArrayTable[kArrayCount];
ArrayKind ArrayKinds[kArrayCount];

namespace {

constexpr int32_t kEraseAll = -1;
constexpr int32_t kWrongDimensions = 6;  // "Count too high or wrong # of dimensions"
constexpr int32_t kArrayWasErased = 7;
constexpr int32_t kHeapError = 1;
constexpr uint32_t kTwoDimensions = 0x80000000u;
constexpr uint32_t kRowMask = 0x7FFFFF;      // low 23 bits: rows
constexpr uint32_t kColumnShift = 23;        // next 8 bits: columns - 1
constexpr uintptr_t kTaggedTextBlock = 1;    // bit 0: the block starts 9 bytes before
constexpr uintptr_t kTaggedBlockOffset = 9;  // 8 bytes of alignment slack plus the tag

bool IsArrayNumber(int32_t number) {
    return number >= 0 && number < kArrayCount;
}

void EraseOne(int32_t number) {
    const uintptr_t held = ArrayTable[number];
    if (held == 0 || held == kArrayErased) return;
    ArrayTable[number] = kArrayErased;
    const ArrayKind kind = ArrayKinds[number];
    ArrayKinds[number] = ArrayKind::kNone;
    // A fixed array's block is a registered heap string and goes with them, never from here.
    if (kind == ArrayKind::kFixed) return;

    auto* header = reinterpret_cast<ArrayHeader*>(held);
    if (header->textBlock != 0) {
        const uintptr_t stored = header->textBlock;
        FreeBlock(reinterpret_cast<void*>(
            (stored & kTaggedTextBlock) != 0 ? stored - kTaggedBlockOffset : stored));
    }
    ForgetOrigins(header, header->count);
    StrDesc* elements = Elements(header);
    // Only a positive length owns its text; others borrow from the text block or EmptyString.
    for (int32_t i = 0; i < header->count; ++i) {
        if (elements[i].length > 0) FreeBlock(elements[i].text);
    }
    FreeBlock(header);
}

}  // namespace

ArrayHeader* CreateArray(int32_t number, int32_t size, const char* name) {
    if (!IsArrayNumber(number)) FatalLine(kWrongDimensions);
    EraseArray(number);

    const uint32_t v = static_cast<uint32_t>(size) + 1;
    uint32_t count = v;
    uint32_t layout = 0;
    if ((v & kTwoDimensions) != 0) {
        const uint32_t rows = v & kRowMask;
        const uint32_t columns = ((v >> kColumnShift) & 0xFF) + 1;
        count = rows * columns;  // at most 8388607 x 256, below 2^31
        layout = rows;
    }
    auto* header = static_cast<ArrayHeader*>(
        AllocBlock(sizeof(ArrayHeader) + sizeof(StrDesc) * size_t{count}, win::HEAP_ZERO_MEMORY));
    ArrayTable[number] = reinterpret_cast<uintptr_t>(header);
    ArrayKinds[number] = ArrayKind::kStrings;
    header->count = static_cast<int32_t>(count);
    if (name != nullptr) header->name = name;
    header->layout = static_cast<int32_t>(layout);
    return header;
}

void EraseArray(int32_t number) {
    if (number == kEraseAll) {
        for (int32_t n = 0; n < kArrayCount; ++n) EraseOne(n);
    } else if (IsArrayNumber(number)) {
        EraseOne(number);
    }
}

ArrayHeader* ResizeArray(int32_t number, int32_t count) {
    const size_t bytes = sizeof(ArrayHeader) + sizeof(StrDesc) * (static_cast<size_t>(count) + 1);
    void* moved = win::HeapReAlloc(win::GetProcessHeap(), 0,
                                   reinterpret_cast<void*>(ArrayTable[number]), bytes);
    if (moved == nullptr) FatalError(kHeapError, nullptr);
    ArrayTable[number] = reinterpret_cast<uintptr_t>(moved);
    auto* header = static_cast<ArrayHeader*>(moved);
    header->count = count;
    Elements(header)[count] = {nullptr, 0};
    return header;
}

ArrayHeader* LiveArray(int32_t number) {
    if (!IsArrayNumber(number)) FatalLine(kWrongDimensions);
    const uintptr_t held = ArrayTable[number];
    if (held == kArrayErased) FatalLine(kArrayWasErased);
    if (held == 0 || ArrayKinds[number] != ArrayKind::kStrings) FatalLine(kWrongDimensions);
    return reinterpret_cast<ArrayHeader*>(held);
}

void ForgetOrigins(ArrayHeader* header, int32_t count) {
    const uintptr_t first = reinterpret_cast<uintptr_t>(Elements(header));
    const uintptr_t end = first + sizeof(StrDesc) * static_cast<size_t>(count > 0 ? count : 0);
    const auto inside = [&](const StrDesc* origin) {
        const auto at = reinterpret_cast<uintptr_t>(origin);
        return at >= first && at < end;
    };
    for (StrDesc*& origin : TempOrigin) {
        if (inside(origin)) origin = nullptr;
    }
    if (inside(LastColumn.element)) LastColumn.element = nullptr;
}

void CreateFixedArray(int32_t number, uint32_t elementSize, int32_t bound) {
    if (!IsArrayNumber(number)) FatalLine(kWrongDimensions);
    const int64_t elements = int64_t{bound} + 1;
    // Taken in 64 bits, the product cannot wrap; a bound below -1 asks for fewer than no
    // elements, a size no heap can give, and fails as such.
    const size_t bytes =
        elements < 0 ? SIZE_MAX : sizeof(FixedHeader) + static_cast<size_t>(elements) * elementSize;
    auto* fixed = static_cast<FixedHeader*>(AllocBlock(bytes, win::HEAP_ZERO_MEMORY));
    fixed->bound = bound;
    fixed->elementSize = elementSize;
    ArrayTable[number] = reinterpret_cast<uintptr_t>(fixed + 1);
    ArrayKinds[number] = ArrayKind::kFixed;
    RegisterString(reinterpret_cast<char*>(fixed));
}

}  // namespace corvalite
