// runtime/strings/vector_isa.hpp: the instruction sets the vector routines are built for, and
// which of them the processor offers.
#pragma once
#include <atomic>
#include <cstdint>

namespace corvalite {

enum class VectorIsa : uint8_t { kSse2, kAvx2, kAvx512 };

// The widest set the processor offers (SSE2 is part of x86-64).
VectorIsa BestVectorIsa();
inline bool VectorIsaAvailable(VectorIsa isa) {
    return static_cast<int>(isa) <= static_cast<int>(BestVectorIsa());
}

// A routine taken on the widest set, where kFor gives the routine of each set. The first call
// asks the processor and keeps the answer, so that every later call, short texts above all, pays
// one indirect jump and no question. The pointer is constant-initialised: a call from another
// unit's start-up code finds it set.
template <auto kFor>
class OnBestIsa;

template <class R, class... Args, R (*(*kFor)(VectorIsa))(Args...)>
class OnBestIsa<kFor> {
public:
    using Routine = R (*)(Args...);
    static Routine Chosen() { return chosen_.load(std::memory_order_relaxed); }

private:
    static R Settle(Args... args) {
        const Routine routine = kFor(BestVectorIsa());
        chosen_.store(routine, std::memory_order_relaxed);
        return routine(args...);
    }
    static inline std::atomic<Routine> chosen_{Settle};
};

}  // namespace corvalite
