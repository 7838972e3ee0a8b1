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

#include "runtime/core/heap.hpp"
#include "runtime/core/str_desc.hpp"
#include "runtime/strings/build.hpp"
#include "runtime/strings/deferred.hpp"
#include "runtime/strings/temporaries.hpp"

namespace {

// A list longer than the scratch holds is a fatal error, not a finding.
constexpr size_t kLargestInput = 16 * 1024;

bool SameChar(uint8_t text, uint8_t pattern, bool folded) {
    return folded ? (text | 32) == (pattern | 32) : text == pattern;
}

// Whether pattern occurs at i under the search flags: bit 0 folds every character (bit 5 set),
// bit 1 alone only the first, bit 2 wants a whole word; a one-character pattern is exact.
bool OccursAt(std::string_view text, size_t i, std::string_view pattern, uint32_t flags) {
    const auto at = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const auto pat = [&](size_t k) { return static_cast<uint8_t>(pattern[k]); };
    if (pattern.size() == 1) return at(i) == pat(0);
    for (size_t k = 0; k < pattern.size(); ++k) {
        const bool folded = (flags & 1) != 0 || ((flags & 2) != 0 && k == 0);
        if (!SameChar(at(i + k), pat(k), folded)) return false;
    }
    if ((flags & 4) != 0 && pat(0) >= 33 && pat(0) <= 127) {
        const size_t end = i + pattern.size();
        const uint8_t after = end < text.size() ? at(end) : 0;
        if (after > 64) return false;
        if (i > 0 && at(i - 1) > 64) return false;
    }
    return true;
}

std::string ReplaceAll(std::string_view text, std::string_view pattern,
                       std::string_view replacement, uint32_t flags, uint32_t most) {
    std::string out;
    size_t i = 0;
    uint32_t count = 0;
    while (!pattern.empty() && i + pattern.size() <= text.size() && (most == 0 || count < most)) {
        if (OccursAt(text, i, pattern, flags)) {
            out += replacement;
            i += pattern.size();
            ++count;
        } else {
            out += text[i++];
        }
    }
    out += text.substr(i);
    return out;
}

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
    if (size < 2 || size > kLargestInput) return 0;
    const uint32_t flags = data[0] | uint32_t{data[1]} << 8;
    const uint8_t* at = data + 2;
    const uint8_t* const end = data + size;
    const std::string source = NextPart(at, end);
    const std::string pattern = NextPart(at, end);
    const std::string replacement = NextPart(at, end);

    const std::string want = ReplaceAll(source, pattern, replacement, flags & 7, data[1]);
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
