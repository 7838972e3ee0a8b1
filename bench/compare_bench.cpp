// bench/compare_bench.cpp: StrCompare against strcmp and strcasecmp on texts that agree up to
// their last byte, so that each comparison walks them whole.
#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/harness.hpp"
#include "runtime/strings/compare.hpp"

namespace {

using corvalite::StrCompare;

struct Pair {
    std::string a;
    std::string b;
};

// Two copies of one English-like text, the second in another case when folded, differing only
// in the final byte; the second starts 5 bytes into its block, so the two are never aligned alike.
Pair MakePair(size_t length, bool otherCase) {
    std::string a;
    const char* words = "the quick brown fox jumps over the lazy dog and then some more ";
    while (a.size() < length) a += words;
    a.resize(length);
    a.back() = 'x';
    std::string b = "12345" + a;
    if (otherCase) {
        for (size_t i = 5; i < b.size(); i += 3)
            b[i] = static_cast<char>(b[i] == ' ' ? ' ' : b[i] & ~0x20);
    }
    b.back() = 'y';
    return {a, b};
}

void Expect(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "wrong result: %s\n", what);
        std::abort();
    }
}

void Register() {
    for (size_t length : {16u, 256u, 4096u, 65536u}) {
        for (bool folded : {false, true}) {
            const std::string row = std::string("StrCompare ") + (folded ? "folded " : "exact ") +
                                    std::to_string(length);
            const Pair* pair = new Pair(MakePair(length, folded));
            const char* a = pair->a.c_str();
            const char* b = pair->b.c_str() + 5;
            bench::Ours(row, [=](benchmark::State& state) {
                for (auto _ : state) {
                    const auto result = StrCompare(a, b, folded ? 1 : 0);
                    Expect(result.index == int32_t(length - 1) && result.difference == -1,
                           "StrCompare");
                    benchmark::DoNotOptimize(result);
                }
                state.SetBytesProcessed(int64_t(state.iterations() * length));
            });
            bench::Peer(row, folded ? "strcasecmp" : "strcmp", [=](benchmark::State& state) {
                for (auto _ : state) {
                    const int result = folded ? strcasecmp(a, b) : std::strcmp(a, b);
                    Expect(result < 0, "strcmp");
                    benchmark::DoNotOptimize(result);
                }
                state.SetBytesProcessed(int64_t(state.iterations() * length));
            });
        }
    }
}

const int registered = (Register(), 0);

}  // namespace
