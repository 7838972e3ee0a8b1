// runtime/strings/vector_isa.cpp: asks the processor once which vector sets it has.
#include "runtime/strings/vector_isa.hpp"

namespace corvalite {

VectorIsa BestVectorIsa() {
    static const VectorIsa best = [] {
        __builtin_cpu_init();
        // The 64-byte routines also use the 32-byte forms of the mask compares.
        if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl"))
            return VectorIsa::kAvx512;
        if (__builtin_cpu_supports("avx2")) return VectorIsa::kAvx2;
        return VectorIsa::kSse2;
    }();
    return best;
}

}  // namespace corvalite
