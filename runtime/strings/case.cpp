// runtime/strings/case.cpp: Upper$, Lower$ and CopyText.
#include "runtime/strings/case.hpp"

#include <cstring>

#include "platform/kernel/case_map.hpp"
#include "runtime/core/fatal.hpp"
#include "runtime/core/heap.hpp"
#include "runtime/strings/length.hpp"
#include "runtime/strings/temporaries.hpp"
#include "runtime/strings/temporaries_text.hpp"

namespace corvalite {

namespace {
constexpr int32_t kHeapError = 1;
}  // namespace

char* CopyText(char* destination, const char* source, int32_t count) {
    source = ReadableText(source);
    const size_t bytes = count >= 0 ? static_cast<size_t>(count) : size_t{StrLen(source)} + 1;
    // memmove gives the front-to-back result for a destination before the source, and is
    // sound for every other overlap too.
    if (bytes != 0) std::memmove(destination, source, bytes);
    return destination + bytes;
}

char* UpperLowerStr(const char* text, int32_t upper) {
    text = ReadableText(text);
    const uint64_t length = StrLen(text);
    // Every length a string can have is a positive 32-bit number.
    if (length > INT32_MAX) FatalError(kHeapError, nullptr);
    const size_t size = length + 1;
    char* block = AllocString(size, 0);
    std::memcpy(block, text, size);
    if (upper != 0) {
        win::CharUpperBuffA(block, static_cast<win::DWORD>(size));
    } else {
        win::CharLowerBuffA(block, static_cast<win::DWORD>(size));
    }
    StrDesc& entry = TempStep(1);
    entry.text = block;
    entry.length = static_cast<int32_t>(length);
    return block;
}

}  // namespace corvalite
