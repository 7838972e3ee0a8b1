// The vector length scans agree with their plain twins on any bytes at any alignment.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "runtime/strings/length.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const size_t offset = data[0] % 64;
    // Room to align, the offset, the bytes and three zeros: a whole zero unit ends the wide text.
    std::vector<char> buffer(64 + 64 + size + 3, 0);
    char* base = buffer.data() + (64 - reinterpret_cast<uintptr_t>(buffer.data()) % 64) % 64;
    char* text = base + offset;
    std::memcpy(text, data + 1, size - 1);
    if (corvalite::StrLen(text) != corvalite::StrLenScalar(text)) std::abort();
    const auto* wide = reinterpret_cast<const char16_t*>(text);
    if (corvalite::WStrLen(wide) != corvalite::WStrLenScalar(wide)) std::abort();
    return 0;
}
