// bench/compare_bench.cpp: StrCompare against strcmp, and folded against strcasecmp.
//
// Data: prose (bench/corpus.hpp) cut into texts of exactly the row's length, each compared with a
// copy of itself placed elsewhere, so that the comparison walks the whole text as it does when a
// sorted list holds near-duplicates or a name is checked against itself:
//   - "equal": the copy is the same text, and the comparison ends at the two terminators;
//   - "differing at the end": the copy's last byte is one higher;
//   - "folded": the copy has every third letter in the other case and its last byte one higher.
// Up to 4 KiB there are as many pairs as fill 256 KiB, compared one after another, and the two
// texts of a pair lie at different offsets in their 64-byte blocks (the copies step through the
// offsets at another pace), so every pairing of alignments comes up; at 64 KiB and 1 MiB a few
// pairs. Each pass checks the sum of the signs against the expected one; the places where
// StrCompare stops are checked once beforehand.
#include <strings.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/harness.hpp"
#include "bench/placed_texts.hpp"
#include "runtime/strings/compare.hpp"

namespace {

using corvalite::StrCompare;

enum class Kind { kEqual, kDifferingAtEnd, kFolded };

struct Pairs {
    bench::PlacedTexts a;
    bench::PlacedTexts b;
};

Pairs MakePairs(size_t length, Kind kind) {
    const std::vector<std::string> texts = bench::ProseOfLength(length, 11);
    std::vector<std::string> copies = texts;
    for (std::string& copy : copies) {
        if (kind == Kind::kFolded) {
            // The last byte keeps its case, so that both sides order the pair alike.
            for (size_t i = 0; i + 1 < copy.size(); i += 3) {
                const char c = copy[i];
                if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') copy[i] = static_cast<char>(c ^ 0x20);
            }
        }
        if (kind != Kind::kEqual) ++copy.back();
    }
    return {bench::Place(texts, 17, 3), bench::Place(copies, 29, 40)};
}

[[noreturn]] void Fail(const std::string& row) {
    std::fprintf(stderr, "%s: wrong result\n", row.c_str());
    std::abort();
}

void Register() {
    const struct {
        Kind kind;
        const char* name;
    } kinds[] = {{Kind::kEqual, "exact, equal"},
                 {Kind::kDifferingAtEnd, "exact, differing at the end"},
                 {Kind::kFolded, "folded, differing at the end"}};
    for (size_t length :
         {size_t{16}, size_t{64}, size_t{256}, size_t{4096}, size_t{65536}, size_t{1} << 20}) {
        for (const auto& kind : kinds) {
            const std::string row =
                std::string("StrCompare ") + kind.name + " " + std::to_string(length);
            const Pairs* pairs = new Pairs(MakePairs(length, kind.kind));
            const bool folded = kind.kind == Kind::kFolded;
            // Every pair compares below (-1 each) but the equal ones (0).
            const int64_t sign = kind.kind == Kind::kEqual ? 0 : -1;
            const int64_t want = sign * static_cast<int64_t>(pairs->a.texts.size());
            const auto measure = [=](benchmark::State& state, auto compare) {
                const std::vector<const char*>& a = pairs->a.texts;
                const std::vector<const char*>& b = pairs->b.texts;
                for (auto _ : state) {
                    const double start = bench::ThreadCpuSeconds();
                    int64_t sum = 0;
                    for (size_t i = 0; i < a.size(); ++i) sum += compare(a[i], b[i]);
                    state.SetIterationTime(bench::ThreadCpuSeconds() - start);
                    if (sum != want) Fail(row);
                }
                state.SetBytesProcessed(
                    static_cast<int64_t>(state.iterations() * a.size() * length));
            };
            // The places where our comparisons stop are checked once, outside the timing, so that
            // both sides pay the same in the loop.
            for (size_t i = 0; i < pairs->a.texts.size(); ++i) {
                const corvalite::Comparison result =
                    StrCompare(pairs->a.texts[i], pairs->b.texts[i], folded ? 1 : 0);
                if (result.index != static_cast<int32_t>(length) - (sign != 0 ? 1 : 0)) Fail(row);
            }
            bench::Ours(row, [=](benchmark::State& state) {
                measure(state, [=](const char* a, const char* b) -> int64_t {
                    const int32_t difference = StrCompare(a, b, folded ? 1 : 0).difference;
                    return difference < 0 ? -1 : difference > 0 ? 1 : 0;
                });
            })->UseManualTime();
            bench::Peer(row, folded ? "strcasecmp" : "strcmp", [=](benchmark::State& state) {
                measure(state, [=](const char* a, const char* b) -> int64_t {
                    const int result = folded ? strcasecmp(a, b) : std::strcmp(a, b);
                    return result < 0 ? -1 : result > 0 ? 1 : 0;
                });
            })->UseManualTime();
        }
    }
}

const int registered = (Register(), 0);

}  // namespace
