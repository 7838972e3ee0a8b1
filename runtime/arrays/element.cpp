// runtime/arrays/element.cpp: reading one element of a string array, whole or one column, and
// copying elements of fixed arrays.
#include "runtime/arrays/element.hpp"

#include <algorithm>
#include <cstring>

#include "runtime/arrays/array_table.hpp"
#include "runtime/arrays/columns.hpp"
#include "runtime/core/fatal.hpp"
#include "runtime/strings/column_splice.hpp"
#include "runtime/strings/temporaries.hpp"

namespace corvalite {

int32_t CurrentArray = 0;
int32_t CurrentIndex = 0;
ColumnText ColumnBuffer;
ColumnSplice LastColumn;

namespace {

constexpr int32_t kWrongDimensions = 6;  // "Count too high or wrong # of dimensions"
constexpr int32_t kArrayWasErased = 7;
constexpr int32_t kNameIndex = -1;
constexpr int64_t kNoColumn = -1;

// Leaves text as the next temporary, read from origin (null: nothing to assign to).
StrDesc Deliver(char* text, int32_t length, StrDesc* origin) {
    StrDesc& entry = TempStep(1);
    entry = {text, length};
    TempOrigin[TempIndex] = origin;
    return entry;
}

// Cuts column c of the element into ColumnBuffer and records it for the element form's column
// variant. A column that does not exist reads as the empty text and leaves the buffer alone.
StrDesc ReadColumn(StrDesc* element, uint32_t column, int32_t layout) {
    const ColumnMode mode = layout == TabColumns ? ColumnMode::kTab : ColumnMode::kComma;
    const char separator = mode == ColumnMode::kTab ? '\t' : ',';
    // A never-assigned element has no columns and reads as empty; assigning column c of it
    // writes c separators first.
    if (element->text == nullptr) {
        LastColumn = {element, nullptr, element->length, 0, 0, column, separator};
        return {EmptyString(), 0};
    }
    const char* text = element->text;
    const ColumnCut cut = CutColumn(text, column, mode);
    LastColumn = {element,    text,        element->length, static_cast<uint32_t>(cut.start - text),
                  cut.length, cut.missing, separator};
    if (cut.missing != 0) return {EmptyString(), 0};
    // A column longer than the buffer is cut to it; the record above keeps its whole length, so
    // that assigning the column still replaces all of it.
    const uint32_t kept = std::min(cut.length, kColumnBufferSize - 1);
    std::memcpy(ColumnBuffer.text, cut.start, kept);
    ColumnBuffer.text[kept] = '\0';
    ColumnBuffer.length = static_cast<int32_t>(kept);
    return {ColumnBuffer.text, ColumnBuffer.length};
}

}  // namespace

StrDesc ReadElement(int32_t number, int32_t index) {
    if (number < 0 || number >= kArrayCount) FatalLine(kWrongDimensions);
    const uintptr_t held = ArrayTable[number];
    if (held == kArrayErased) FatalLine(kArrayWasErased);
    CurrentArray = number;
    // An array never created has no elements and no header to read a name from.
    if (held == 0 || ArrayKinds[number] != ArrayKind::kStrings) {
        CurrentIndex = index;
        if (index != kNameIndex || held != 0) FatalLine(kWrongDimensions);
        return Deliver(EmptyString(), 0, nullptr);
    }

    auto* header = reinterpret_cast<ArrayHeader*>(held);
    const int32_t layout = header->layout;
    int64_t i = index;
    int64_t column = kNoColumn;
    // A plain index is the whole value in every layout; only a two-part index is split.
    if (layout != 0 && index < 0) {
        const auto code = static_cast<uint32_t>(index);
        const uint32_t second = (code >> kSecondIndexShift) & 0xFF;
        i = code & kFirstIndexMask;
        if (layout <= TabColumns) {
            column = second;
        } else {
            i += int64_t{second} * layout;
        }
    }
    CurrentIndex = static_cast<int32_t>(i);
    if (i >= header->count || i < kNameIndex) FatalLine(kWrongDimensions);
    if (i == kNameIndex) {
        // The name is no element: nothing may be assigned through this read.
        const char* name = header->name == nullptr ? EmptyString() : header->name;
        return Deliver(const_cast<char*>(name), 0, nullptr);
    }

    StrDesc* element = &Elements(header)[i];
    if (column == kNoColumn) {
        char* text = element->text == nullptr ? EmptyString() : element->text;
        return Deliver(text, element->length, element);
    }
    const StrDesc cut = ReadColumn(element, static_cast<uint32_t>(column), layout);
    return Deliver(cut.text, cut.length, element);
}

void CopyFixedElement(int32_t from, int32_t to, int32_t number) {
    if (number < 0 || number >= kArrayCount) FatalLine(kWrongDimensions);
    const uintptr_t held = ArrayTable[number];
    if (held == kArrayErased) FatalLine(kArrayWasErased);
    if (held == 0 || ArrayKinds[number] != ArrayKind::kFixed) FatalLine(kWrongDimensions);
    auto* data = reinterpret_cast<char*>(held);
    const FixedHeader& fixed = reinterpret_cast<const FixedHeader*>(data)[-1];
    if (from >= fixed.bound || to >= fixed.bound || from < 0 || to < 0) {
        FatalLine(kWrongDimensions);
    }
    const size_t size = fixed.elementSize;
    std::memmove(data + size * static_cast<size_t>(to), data + size * static_cast<size_t>(from),
                 size);
}

}  // namespace corvalite
