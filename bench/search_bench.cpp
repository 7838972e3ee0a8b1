// bench/search_bench.cpp: Instr against the standard searches on 64 MiB of English-like text
// holding each pattern once. Forward rows plant it near the end, backward rows near the start,
// so that every search crosses almost the whole text.
#include <string.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <string_view>

#ifdef HAVE_HYPERSCAN
#include <hs/hs.h>
#endif

#include "bench/harness.hpp"
#include "runtime/strings/search.hpp"

namespace {

using corvalite::Instr;

constexpr size_t kTextSize = 64u << 20;

// Words of running English; none holds the patterns below, nor does any pair of them.
const char* const kWords[] = {
    "the",     "of",     "and",     "to",     "in",     "is",      "was",     "that",  "for",
    "it",      "with",   "as",      "his",    "on",     "be",      "at",      "by",    "had",
    "are",     "but",    "from",    "or",     "have",   "an",      "they",    "which", "one",
    "you",     "were",   "her",     "all",    "she",    "there",   "would",   "their", "we",
    "him",     "been",   "has",     "when",   "who",    "will",    "more",    "no",    "if",
    "out",     "so",     "said",    "what",   "up",     "its",     "about",   "into",  "than",
    "them",    "can",    "only",    "other",  "new",    "some",    "could",   "time",  "these",
    "two",     "may",    "then",    "do",     "first",  "any",     "my",      "now",   "such",
    "like",    "our",    "over",    "man",    "me",     "even",    "most",    "made",  "after",
    "also",    "did",    "many",    "before", "must",   "through", "back",    "years", "where",
    "much",    "your",   "way",     "well",   "down",   "should",  "because", "each",  "just",
    "those",   "people", "how",     "too",    "little", "state",   "good",    "very",  "make",
    "world",   "still",  "own",     "see",    "men",    "work",    "long",    "get",   "here",
    "between", "both",   "life",    "being",  "under",  "never",   "day",     "same",  "another",
    "know",    "while",  "last",    "might",  "us",     "great",   "old",     "year",  "off",
    "come",    "since",  "against", "go",     "came",   "right",   "used",    "take",  "three",
    "jumped",  "quick",  "brown",   "lazy",   "dog",
};

struct Pattern {
    const char* text;     // what is searched for
    const char* planted;  // what is in the text (the folded rows plant another case)
};

const Pattern kExact[] = {
    {"zq", "zq"}, {"quartz", "quartz"}, {"jumbled quartzes", "jumbled quartzes"}};
const Pattern kFolded[] = {
    {"zq", "ZQ"}, {"quartz", "QuArTz"}, {"jumbled quartzes", "JUMBLED Quartzes"}};

std::string EnglishText() {
    std::mt19937 random(12345);
    std::string text;
    text.reserve(kTextSize + 64);
    bool sentenceStart = true;
    while (text.size() < kTextSize) {
        std::string word = kWords[random() % std::size(kWords)];
        if (sentenceStart) word[0] = static_cast<char>(word[0] - 32);
        text += word;
        const unsigned r = random() % 20;
        sentenceStart = r == 0;
        text += r == 0 ? ". " : r == 1 ? ", " : r == 2 ? "\n" : " ";
    }
    text.resize(kTextSize);
    return text;
}

// The base text with one pattern planted at offset; checked to hold it exactly once.
std::string Plant(const std::string& base, const char* planted, size_t offset) {
    std::string text = base;
    text.replace(offset, std::strlen(planted), planted);
    if (text.find(planted) != offset || text.find(planted, offset + 1) != std::string::npos) {
        std::fprintf(stderr, "pattern %s occurs more than once\n", planted);
        std::abort();
    }
    return text;
}

void Expect(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "wrong result: %s\n", what);
        std::abort();
    }
}

uintptr_t Addr(const void* p) {
    return reinterpret_cast<uintptr_t>(p);
}

#ifdef HAVE_HYPERSCAN
struct HyperscanLiteral {
    hs_database_t* database = nullptr;
    hs_scratch_t* scratch = nullptr;

    HyperscanLiteral(const char* pattern, unsigned flags) {
        hs_compile_error_t* error = nullptr;
        if (hs_compile_lit(pattern, flags | HS_FLAG_SINGLEMATCH, std::strlen(pattern),
                           HS_MODE_BLOCK, nullptr, &database, &error) != HS_SUCCESS) {
            std::fprintf(stderr, "hs_compile_lit: %s\n", error->message);
            std::abort();
        }
        hs_alloc_scratch(database, &scratch);
    }
    // Offset of the first match's end, or 0.
    unsigned long long Find(const std::string& text) const {
        unsigned long long end = 0;
        hs_scan(
            database, text.data(), static_cast<unsigned>(text.size()), 0, scratch,
            [](unsigned, unsigned long long, unsigned long long to, unsigned, void* context) {
                *static_cast<unsigned long long*>(context) = to;
                return 1;  // the first match is enough
            },
            &end);
        return end;
    }
};
#endif

double ThreadCpuSeconds() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Each search takes milliseconds, and the machine is shared: an iteration's time is the CPU time
// of this thread, so that time spent waiting for a core counts for no one. Every row of the table
// is timed this way.
template <class Body>
void OnCpu(benchmark::State& state, Body&& body) {
    for (auto _ : state) {
        const double start = ThreadCpuSeconds();
        body();
        state.SetIterationTime(ThreadCpuSeconds() - start);
    }
}

void SetBytes(benchmark::State& state, size_t bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void Register() {
    static const std::string base = EnglishText();
    const size_t nearEnd = kTextSize - 4096;
    const size_t nearStart = 4096;

    for (const Pattern& p : kExact) {
        const std::string row = "Instr exact " + std::to_string(std::strlen(p.text));
        const auto* text = new std::string(Plant(base, p.planted, nearEnd));
        const char* pattern = p.text;
        bench::Ours(row, [=](benchmark::State& state) {
            OnCpu(state, [&] {
                const auto m = Instr(1, Addr(text->c_str()), Addr(pattern), 0);
                Expect(m.position == int32_t(nearEnd + 1), "Instr exact");
                benchmark::DoNotOptimize(m);
            });
            SetBytes(state, nearEnd);
        })->UseManualTime();
        bench::Peer(row, "memmem", [=](benchmark::State& state) {
            OnCpu(state, [&] {
                const void* at = memmem(text->data(), text->size(), pattern, std::strlen(pattern));
                Expect(at == text->data() + nearEnd, "memmem");
                benchmark::DoNotOptimize(at);
            });
            SetBytes(state, nearEnd);
        })->UseManualTime();
        bench::Peer(row, "string_view::find", [=](benchmark::State& state) {
            const std::string_view view(*text);
            OnCpu(state, [&] {
                const size_t at = view.find(pattern);
                Expect(at == nearEnd, "find");
                benchmark::DoNotOptimize(at);
            });
            SetBytes(state, nearEnd);
        })->UseManualTime();
        // Not a search: the speed of reading the text at all, for scale.
        bench::Peer(row, "memchr of an absent byte", [=](benchmark::State& state) {
            OnCpu(state, [&] {
                const void* at = std::memchr(text->data(), 1, nearEnd);
                Expect(at == nullptr, "memchr");
                benchmark::DoNotOptimize(at);
            });
            SetBytes(state, nearEnd);
        })->UseManualTime();
#ifdef HAVE_HYPERSCAN
        bench::Peer(row, "hyperscan literal", [=](benchmark::State& state) {
            const HyperscanLiteral hs(pattern, 0);
            OnCpu(state, [&] {
                const auto end = hs.Find(*text);
                Expect(end == nearEnd + std::strlen(pattern), "hyperscan");
                benchmark::DoNotOptimize(end);
            });
            SetBytes(state, nearEnd);
        })->UseManualTime();
#endif
    }

    for (const Pattern& p : kFolded) {
        const std::string row = "Instr folded " + std::to_string(std::strlen(p.text));
        const auto* text = new std::string(Plant(base, p.planted, nearEnd));
        const char* pattern = p.text;
        bench::Ours(row, [=](benchmark::State& state) {
            OnCpu(state, [&] {
                const auto m = Instr(1, Addr(text->c_str()), Addr(pattern), corvalite::kFoldCase);
                Expect(m.position == int32_t(nearEnd + 1), "Instr folded");
                benchmark::DoNotOptimize(m);
            });
            SetBytes(state, nearEnd);
        })->UseManualTime();
        bench::Peer(row, "strcasestr", [=](benchmark::State& state) {
            OnCpu(state, [&] {
                const char* at = strcasestr(text->c_str(), pattern);
                Expect(at == text->data() + nearEnd, "strcasestr");
                benchmark::DoNotOptimize(at);
            });
            SetBytes(state, nearEnd);
        })->UseManualTime();
#ifdef HAVE_HYPERSCAN
        bench::Peer(row, "hyperscan caseless", [=](benchmark::State& state) {
            const HyperscanLiteral hs(pattern, HS_FLAG_CASELESS);
            OnCpu(state, [&] {
                const auto end = hs.Find(*text);
                Expect(end == nearEnd + std::strlen(pattern), "hyperscan caseless");
                benchmark::DoNotOptimize(end);
            });
            SetBytes(state, nearEnd);
        })->UseManualTime();
#endif
    }

    for (const Pattern& p : kExact) {
        const std::string row = "Instr backwards " + std::to_string(std::strlen(p.text));
        const auto* text = new std::string(Plant(base, p.planted, nearStart));
        const char* pattern = p.text;
        const size_t crossed = kTextSize - nearStart;
        // Each call measures the text afresh (a search from its end needs its length), as a
        // search of a text not seen before would.
        bench::Ours(row, [=](benchmark::State& state) {
            OnCpu(state, [&] {
                const auto m = Instr(-1, Addr(text->c_str()), Addr(pattern), corvalite::kBackwards);
                Expect(m.position == int32_t(nearStart + 1), "Instr backwards");
                benchmark::DoNotOptimize(m);
            });
            SetBytes(state, crossed);
        })->UseManualTime();
        bench::Peer(row, "string_view::rfind", [=](benchmark::State& state) {
            const std::string_view view(*text);
            OnCpu(state, [&] {
                const size_t at = view.rfind(pattern);
                Expect(at == nearStart, "rfind");
                benchmark::DoNotOptimize(at);
            });
            SetBytes(state, crossed);
        })->UseManualTime();
    }
}

const int registered = (Register(), 0);

}  // namespace
