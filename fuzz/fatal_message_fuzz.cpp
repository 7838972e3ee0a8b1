// The fatal box's text from any index, debugging value and detail: it never writes past its
// buffer and always places at most 127 characters of the detail.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "runtime/core/fatal_message.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 5) return 0;
    const int32_t index = data[0] % 11;
    int32_t debugValue;
    std::memcpy(&debugValue, data + 1, 4);
    // A detail of the bytes that follow, up to its first zero; byte 0's top bit asks for none.
    const std::string detail(reinterpret_cast<const char*>(data + 5), size - 5);
    const char* given = (data[0] & 0x80) != 0 ? nullptr : detail.c_str();
    char message[corvalite::kFatalMessageSize];
    const size_t length = corvalite::ComposeFatalMessage(index, given, debugValue, message);
    if (length >= sizeof message || std::strlen(message) != length) std::abort();
    return 0;
}
