// fuzz/replace_fuzz.cpp: Replace$ materialised by StrBuild on any text, pattern, replacement and
// flags, checked against a plain left-to-right replace-all, once into a heap string and once
// among other operands into a caller's buffer.
//
// Input: flags byte, limit byte, then source, pattern and replacement separated by zero bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/text_models.hpp"
#include "runtime/core/heap.hpp"
#include "runtime/core/str_desc.hpp"
#include "runtime/strings/build.hpp"
#include "runtime/strings/deferred.hpp"
#include "runtime/strings/temporaries.hpp"

namespace {

constexpr uint64_t kLargestResult = 4 << 20;
// A list longer than the scratch holds is a fatal error, not a finding: 8 bytes an occurrence
// from a free position that may lie just below the wrap, with room for the head and the end.
constexpr uint32_t kMostListed =
    (corvalite::kScratchSizedEnd - corvalite::kScratchWrap) / sizeof(uintptr_t) - 16;

// The next zero-terminated part of the input (the last one runs to its end).
std::string NextPart(const uint8_t*& data, const uint8_t* end) {
    const uint8_t* stop = static_cast<const uint8_t*>(std::memchr(data, 0, end - data));
    if (stop == nullptr) stop = end;
    std::string part(reinterpret_cast<const char*>(data), stop - data);
    data = stop == end ? end : stop + 1;
    return part;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace corvalite;
    if (size < 2) return 0;
    const uint32_t flags = data[0] | uint32_t{data[1]} << 8;
    const uint8_t* at = data + 2;
    const uint8_t* const end = data + size;
    const std::string source = NextPart(at, end);
    const std::string pattern = NextPart(at, end);
    const std::string replacement = NextPart(at, end);

    // Results well past the scratch make it wrap and send rooms to the heap; much larger ones
    // only make the fuzzer slow.
    uint32_t count = 0;
    const size_t kept =
        text_models::ReplaceAll(source, pattern, "", flags & 7, data[1], &count).size();
    if (count > kMostListed || kept + uint64_t{count} * replacement.size() > kLargestResult)
        return 0;
    const std::string want =
        text_models::ReplaceAll(source, pattern, replacement, flags & 7, data[1]);
    // A caller's buffer one byte longer than the second build below: that byte stays.
    std::string buffer(want.size() + 3, '.');
    TempStep(1) = {buffer.data(), static_cast<int32_t>(buffer.size())};
    const StrDesc& temp = ReplaceStr(source.c_str(), pattern.c_str(), replacement.c_str(), flags);
    if (temp.length != static_cast<int32_t>(want.size())) std::abort();
    const uintptr_t built = StrBuild(kBuildHeap | kBuildVariable | 1,
                                     {kTempOperand, reinterpret_cast<uintptr_t>(EmptyString())});
    const char* text = reinterpret_cast<const char*>(built);
    if (std::memcmp(text, want.data(), want.size()) != 0) std::abort();
    if (text[want.size()] != '\0' || text[want.size() + 1] != '\0') std::abort();
    FreeString(static_cast<intptr_t>(built));

    // The same list written again, between two other operands, into the buffer: each operand
    // lands where the lengths say.
    static const char kOpen[] = "<";
    static const char kClose[] = ">";
    StrBuild(
        (kBuildBufferKind << kBuildKindShift) | 3,
        {reinterpret_cast<uintptr_t>(kOpen), kTempOperand, reinterpret_cast<uintptr_t>(kClose)});
    if (buffer != "<" + want + ">.") std::abort();
    return 0;
}
