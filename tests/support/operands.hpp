// tests/support/operands.hpp: operands as the string routines take them.
#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>

#include "runtime/strings/temporaries.hpp"

namespace testing_support {

// A text's address as an operand value.
inline uintptr_t Addr(const void* p) {
    return reinterpret_cast<uintptr_t>(p);
}

// Leaves text as the new current temporary, in the scratch as a producer would.
inline void MakeTemp(std::string_view text) {
    char* at = corvalite::ScratchNext();
    std::memcpy(at, text.data(), text.size());
    at[text.size()] = '\0';
    corvalite::TempCommit(at + text.size(), 1);
}

}  // namespace testing_support
