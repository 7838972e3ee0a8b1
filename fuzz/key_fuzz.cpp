// Terminal key sequences from any bytes: no crash, no read past the input, and every decoded
// key one of the two-code keys.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/kernel/key_decoder.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    size_t at = 0;
    size_t askedPastEnd = 0;
    auto next = [&]() -> int {
        if (at < size) return data[at++];
        ++askedPastEnd;  // a silent terminal: -1 each time
        return -1;
    };
    // Decode sequence after sequence, as a user holding a key would send them.
    while (at < size) {
        size_t before = at;
        win::detail::KeyCode key{-1, -1};
        if (win::detail::DecodeEscapeSequence(next, key)) {
            bool extended = key.prefix == 224 && ((key.code >= 71 && key.code <= 83) ||
                                                  key.code == 133 || key.code == 134);
            bool function = key.prefix == 0 && key.code >= 59 && key.code <= 68;
            if (!extended && !function) std::abort();
        }
        if (at == before) ++at;  // nothing taken: skip the byte the decoder refused at once
        if (askedPastEnd > 2) std::abort();  // stops at the first silence
        askedPastEnd = 0;
    }
    return 0;
}
