// The vector length scans, on every instruction set the processor has, agree with their plain
// twins on any bytes at any alignment.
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
    const auto* wide = reinterpret_cast<const char16_t*>(text);
    const uint64_t length = corvalite::StrLenScalar(text);
    const uint64_t units = corvalite::WStrLenScalar(wide);
    if (corvalite::StrLen(text) != length || corvalite::WStrLen(wide) != units) std::abort();
    for (corvalite::VectorIsa isa : {corvalite::VectorIsa::kSse2, corvalite::VectorIsa::kAvx2,
                                     corvalite::VectorIsa::kAvx512}) {
        if (!corvalite::VectorIsaAvailable(isa)) continue;
        if (corvalite::StrLenOn(isa, text) != length) std::abort();
        if (corvalite::WStrLenOn(isa, wide) != units) std::abort();
    }
    return 0;
}
