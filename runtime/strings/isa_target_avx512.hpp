// runtime/strings/isa_target_avx512.hpp: as isa_target_avx2.hpp, for AVX-512BW with VL (what
// BestVectorIsa asks of the processor before it chooses these routines).
#if defined(__clang__)
#pragma clang attribute push(                                                        \
    __attribute__((target("avx512f,avx512bw,avx512vl,avx2,bmi,bmi2,lzcnt,popcnt"))), \
    apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f,avx512bw,avx512vl,avx2,bmi,bmi2,lzcnt,popcnt")
#endif
