// runtime/strings/isa_target_avx2.hpp: included by a file of AVX2 routines before its code, and
// isa_target_end.hpp after it: every function between them is compiled for AVX2, and called only
// when the processor has it. No include guard: each such file includes it once.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2,bmi,bmi2,lzcnt,popcnt"))), \
                             apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,bmi,bmi2,lzcnt,popcnt")
#endif
