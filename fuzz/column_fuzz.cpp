// Column cutting and column assignment on any element text and column number, in both modes:
// no read outside the text or the buffer, and rules that hold for any input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "runtime/arrays/array_table.hpp"
#include "runtime/arrays/columns.hpp"
#include "runtime/arrays/element.hpp"
#include "runtime/core/heap.hpp"
#include "runtime/strings/build.hpp"

using namespace corvalite;

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

// The input: a byte whose bit 0 picks comma mode, a byte for the column, then the element text
// (up to its first zero).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const bool comma = (data[0] & 1) != 0;
    const uint32_t column = data[1];
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    const char* begin = text.c_str();
    const size_t length = std::strlen(begin);

    const ColumnCut cut = CutColumn(begin, column, comma ? ColumnMode::kComma : ColumnMode::kTab);
    Require(cut.start >= begin && cut.start + cut.length <= begin + length);
    Require(cut.missing <= column);
    if (cut.missing != 0) Require(cut.length == 0 && cut.start == begin + length);

    // The same through element access, then the column replaced in place.
    ArrayHeader* array = CreateArray(1, 0, nullptr);
    array->layout = comma ? TabColumns - 1 : TabColumns;
    // Only a positive length owns its text: an empty element is the shared empty text.
    if (length != 0) {
        char* owned = static_cast<char*>(AllocBlock(length + 1, 0));
        std::memcpy(owned, begin, length + 1);
        Elements(array)[0] = {owned, static_cast<int32_t>(length)};
    } else {
        Elements(array)[0] = {EmptyString(), 0};
    }
    const int32_t index = TwoPartIndex(0, column);
    const StrDesc read = ReadElement(1, index);
    Require(read.length >= 0 && static_cast<uint32_t>(read.length) < kColumnBufferSize);
    Require(static_cast<uint32_t>(read.length) == std::min(cut.length, kColumnBufferSize - 1) ||
            cut.missing != 0);

    static const char kValue[] = "V4lue";
    StrBuild(kBuildHeap | kBuildColumn | 1, {reinterpret_cast<uintptr_t>(kValue)});
    const StrDesc& element = Elements(array)[0];
    const uint64_t want = uint64_t{length} - cut.length + cut.missing + std::strlen(kValue);
    Require(Magnitude(element.length) == want);
    // Without quotes, the value is the column now; TAB columns read it back whatever the text.
    if (!comma || text.find('"') == std::string::npos) {
        Require(std::strcmp(ReadElement(1, index).text, kValue) == 0);
    }
    EraseArray(1);
    return 0;
}
