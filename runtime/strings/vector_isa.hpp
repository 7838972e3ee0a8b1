// runtime/strings/vector_isa.hpp: the instruction sets the vector routines are built for, and
// which of them the processor offers.
#pragma once
#include <cstdint>

namespace corvalite {

enum class VectorIsa : uint8_t { kSse2, kAvx2, kAvx512 };

// The widest set the processor offers (SSE2 is part of x86-64).
VectorIsa BestVectorIsa();
inline bool VectorIsaAvailable(VectorIsa isa) {
    return static_cast<int>(isa) <= static_cast<int>(BestVectorIsa());
}

}  // namespace corvalite
