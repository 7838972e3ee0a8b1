// runtime/strings/vector_isa.cpp: asks the processor once which vector sets it has.
#include "runtime/strings/vector_isa.hpp"

namespace corvalite {

VectorIsa BestVectorIsa() {
    static const VectorIsa best = [] {
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx512bw")) return VectorIsa::kAvx512;
        if (__builtin_cpu_supports("avx2")) return VectorIsa::kAvx2;
        return VectorIsa::kSse2;
    }();
    return best;
}

}  // namespace corvalite
