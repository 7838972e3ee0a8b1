// runtime/core/str_desc.hpp: the string descriptor and the shared empty text.
#pragma once
#include <cstdint>

namespace corvalite {

// A counted text. A negative length marks text borrowed from a shared block (an array's text
// area): its magnitude is the length and the text is not terminated in place.
struct StrDesc {
    char* text;
    int32_t length;
};

// The one shared empty text: a zero word. String variables that own nothing point at it, and
// freeing it does nothing.
extern uint32_t EmptyStringWord;
inline char* EmptyString() { return reinterpret_cast<char*>(&EmptyStringWord); }

// The magnitude of a descriptor's length, as every reader of a temporary takes it.
inline uint32_t Magnitude(int32_t length) {
    return length < 0 ? 0u - static_cast<uint32_t>(length) : static_cast<uint32_t>(length);
}

}  // namespace corvalite
