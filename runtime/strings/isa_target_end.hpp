// runtime/strings/isa_target_end.hpp: ends what isa_target_avx2.hpp or isa_target_avx512.hpp
// began.
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
