// bench/search_bench.cpp: Instr against the standard searches on the texts users search.
//
// Data (bench/corpus.hpp): English-like prose in which every letter occurs, as
//   - one long text of 64 MiB (a log or a book read whole), the pattern planted once near the end
//     (forward rows) or near the start (backward rows), so that every search crosses it all;
//   - 2,048 texts of 1 KiB and 8,192 lines of 16 to 160 bytes, each its own zero-terminated text
//     searched on its own, as list entries and lines are; one in eight holds the pattern;
//   - periodic texts, where a filter on a few bytes finds a candidate at almost every position:
//     1 MiB of "a" against "a"s with one "b" a third of the way in (found nowhere), and 1 MiB of
//     words that all begin with "th" (the pattern planted as in the long text).
// Patterns are made of common letters, since those are what users type: "tn" (a pair of frequent
// letters that English does not join), "a tomb", "the ancient tomb" and a 64-byte phrase of common
// words. The folded rows plant the pattern in another case.
//
// Every row is timed by this thread's CPU time (the machine is shared), and every implementation's
// results are checked against the reference's (find, strcasestr or rfind) on every pass.
#include <string.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#ifdef HAVE_HYPERSCAN
#include <hs/hs.h>
#endif

#include "bench/corpus.hpp"
#include "bench/harness.hpp"
#include "runtime/strings/search.hpp"

namespace {

using corvalite::Instr;
using corvalite::InstrKnownLength;

constexpr size_t kLongBytes = 64u << 20;
constexpr size_t kPeriodicBytes = 1u << 20;

struct Pattern {
    const char* text;    // what is searched for
    const char* folded;  // what the folded rows plant
};

const Pattern kPatterns[] = {
    {"tn", "Tn"},
    {"a tomb", "A TomB"},
    {"the ancient tomb", "The Ancient TOMB"},
    {"and then they said that the water was too cold for all the peopl",
     "And Then They Said that THE WATER was too cold for ALL the Peopl"},
};

// Patterns for the periodic texts, by length: "a"s with a "b" a third of the way in, and a run of
// "th" words that the text holds only where it is planted.
std::string APattern(size_t length) {
    std::string pattern(length, 'a');
    pattern[length / 3] = 'b';
    return pattern;
}
const char* const kThWords[] = {"the",    "that",    "this",    "then",  "than",  "there",
                                "these",  "those",   "though",  "three", "thin",  "thing",
                                "think",  "third",   "thus",    "thy",   "throw", "thread",
                                "thrice", "through", "thought", "thorn", "thumb", "thick"};
const char* const kThPatterns[] = {"then they thrust",
                                   "they thrust the thick thorn through the thin thread there thus t"};

enum class Search { kExact, kFolded, kBackwards };

// Zero-terminated texts side by side in one block, each searched on its own.
struct Texts {
    std::string block;
    std::vector<size_t> starts, lengths;
    size_t bytes = 0;

    void Add(const std::string& text) {
        starts.push_back(block.size());
        lengths.push_back(text.size());
        block += text;
        block += '\0';
        bytes += text.size();
    }
    const char* At(size_t i) const { return block.data() + starts[i]; }
};

void Fail(const std::string& what) {
    std::fprintf(stderr, "search_bench: %s\n", what.c_str());
    std::abort();
}

// Puts planted into text at a random place where it fits (a long text: at offset).
void Plant(std::string& text, const std::string& planted, size_t offset) {
    if (planted.size() <= text.size())
        text.replace(std::min(offset, text.size() - planted.size()), planted.size(), planted);
}

const std::string& LongProse() {
    static const std::string prose = bench::corpus::Prose(kLongBytes, 1);
    return prose;
}

// The texts a row searches: its pattern planted as the search finds it.
Texts MakeTexts(const std::string& kind, const std::string& planted, Search search) {
    Texts texts;
    if (kind == "64 MiB") {
        std::string text = LongProse();
        Plant(text, planted, search == Search::kBackwards ? 4096 : text.size() - 4096);
        texts.Add(text);
        return texts;
    }
    const bool lines = kind == "lines";
    const auto pieces = lines ? bench::corpus::Pieces(8192, 16, 160, 2)
                              : bench::corpus::Pieces(2048, 1024, 1024, 3);
    std::mt19937 random(4);
    for (size_t i = 0; i < pieces.size(); ++i) {
        std::string piece = pieces[i];
        if (i % 8 == 0) Plant(piece, planted, random() % piece.size());
        texts.Add(piece);
    }
    return texts;
}

Texts MakePeriodic(const std::string& kind, const std::string& pattern, Search search) {
    Texts texts;
    if (kind == "a") {
        texts.Add(std::string(kPeriodicBytes, 'a'));
        return texts;
    }
    std::mt19937 random(5);
    std::string text;
    while (text.size() < kPeriodicBytes) {
        text += kThWords[random() % std::size(kThWords)];
        text += ' ';
    }
    text.resize(kPeriodicBytes);
    Plant(text, pattern, search == Search::kBackwards ? 4096 : text.size() - 4096);
    texts.Add(text);
    return texts;
}

// Positions are 1-based, 0 for no match, as Instr gives them.
int64_t Position(const char* text, const char* hit) {
    return hit != nullptr ? hit - text + 1 : 0;
}
int64_t Position(size_t offset) {
    return offset != std::string_view::npos ? int64_t(offset) + 1 : 0;
}

#ifdef HAVE_HYPERSCAN
struct HyperscanLiteral {
    hs_database_t* database = nullptr;
    hs_scratch_t* scratch = nullptr;

    HyperscanLiteral(const std::string& pattern, unsigned flags) {
        hs_compile_error_t* error = nullptr;
        if (hs_compile_lit(pattern.c_str(), flags | HS_FLAG_SINGLEMATCH, pattern.size(),
                           HS_MODE_BLOCK, nullptr, &database, &error) != HS_SUCCESS)
            Fail(std::string("hs_compile_lit: ") + error->message);
        hs_alloc_scratch(database, &scratch);
    }
    ~HyperscanLiteral() {
        hs_free_scratch(scratch);
        hs_free_database(database);
    }
    // The end offset of the first match, or 0.
    unsigned long long End(const char* text, size_t length) const {
        unsigned long long end = 0;
        hs_scan(
            database, text, static_cast<unsigned>(length), 0, scratch,
            [](unsigned, unsigned long long, unsigned long long to, unsigned, void* context) {
                *static_cast<unsigned long long*>(context) = to;
                return 1;  // the first match is enough
            },
            &end);
        return end;
    }
};
#endif

// The texts of a row and the reference's sum of positions, made when the row first runs so that a
// filtered run builds only what it needs.
struct RowData {
    std::function<Texts()> make;
    std::function<int64_t(const char*, size_t)> reference;
    const Texts* texts = nullptr;
    int64_t expected = 0;

    const Texts& Get() {
        if (texts == nullptr) {
            texts = new Texts(make());
            for (size_t i = 0; i < texts->starts.size(); ++i)
                expected += reference(texts->At(i), texts->lengths[i]);
        }
        return *texts;
    }
};

// One implementation: find(text, length) gives the 1-based position of the match or 0. A pass
// searches every text once; the sum of the positions must be the reference's.
template <class Find>
void Row(const std::string& row, const std::string& name, RowData* rowData, Find find) {
    auto body = [=](benchmark::State& state) {
        const Texts& data = rowData->Get();
        for (auto _ : state) {
            const double start = bench::ThreadCpuSeconds();
            int64_t sum = 0;
            for (size_t i = 0; i < data.starts.size(); ++i) sum += find(data.At(i), data.lengths[i]);
            state.SetIterationTime(bench::ThreadCpuSeconds() - start);
            if (sum != rowData->expected) Fail(row + ": " + name + " found other matches");
        }
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.bytes));
    };
    (name == "~ours" ? bench::Ours(row, body) : bench::Peer(row, name, body))->UseManualTime();
}

uintptr_t Addr(const void* p) {
    return reinterpret_cast<uintptr_t>(p);
}

// The rows of one search over one set of texts.
void RegisterRows(const std::string& row, Search search, const std::string& pattern,
                  std::function<Texts()> make) {
    const char* p = (new std::string(pattern))->c_str();
    const size_t n = pattern.size();
    auto reference = [=](const char* text, size_t length) -> int64_t {
        const std::string_view view(text, length);
        switch (search) {
            case Search::kExact: return Position(view.find(p));
            case Search::kFolded: return Position(text, strcasestr(text, p));
            case Search::kBackwards: return Position(view.rfind(p));
        }
        return 0;
    };
    auto* data = new RowData{make, reference};
    Row(row,
        search == Search::kExact    ? "string_view::find"
        : search == Search::kFolded ? "strcasestr"
                                    : "string_view::rfind",
        data, reference);

    switch (search) {
        case Search::kExact:
            Row(row, "~ours", data, [=](const char* text, size_t) -> int64_t {
                return Instr(1, Addr(text), Addr(p), 0).position;
            });
            Row(row, "strstr", data, [=](const char* text, size_t) {
                return Position(text, std::strstr(text, p));
            });
            Row(row, "memmem", data, [=](const char* text, size_t length) {
                return Position(text, static_cast<const char*>(memmem(text, length, p, n)));
            });
            break;
        case Search::kFolded:
            Row(row, "~ours", data, [=](const char* text, size_t) -> int64_t {
                return Instr(1, Addr(text), Addr(p), corvalite::kFoldCase).position;
            });
            break;
        case Search::kBackwards:
            Row(row, "~ours", data, [=](const char* text, size_t) -> int64_t {
                return Instr(-1, Addr(text), Addr(p), corvalite::kBackwards).position;
            });
            // Our own backward scan, told where the text ends: what a search from the end costs
            // without finding the end first.
            Row(row, "backward scan given the length", data,
                [=](const char* text, size_t length) -> int64_t {
                    return InstrKnownLength(-1, text, length, p, corvalite::kBackwards).position;
                });
            break;
    }
#ifdef HAVE_HYPERSCAN
    if (search != Search::kBackwards) {
        const bool folded = search == Search::kFolded;
        const auto* hs = new HyperscanLiteral(pattern, folded ? HS_FLAG_CASELESS : 0);
        Row(row, folded ? "hyperscan caseless" : "hyperscan literal", data,
            [=](const char* text, size_t length) -> int64_t {
                const auto end = hs->End(text, length);
                return end != 0 ? int64_t(end - n) + 1 : 0;
            });
    }
#endif
}

const char* SearchName(Search search) {
    return search == Search::kExact ? "exact" : search == Search::kFolded ? "folded" : "backwards";
}

void Register() {
    for (const Search search : {Search::kExact, Search::kFolded, Search::kBackwards}) {
        for (const char* kind : {"64 MiB", "1 KiB", "lines"}) {
            for (const Pattern& pattern : kPatterns) {
                const std::string text = pattern.text;
                const std::string planted =
                    search == Search::kFolded ? pattern.folded : pattern.text;
                const std::string row = std::string("Instr ") + SearchName(search) + " " +
                                        std::to_string(text.size()) + ", " + kind;
                RegisterRows(row, search, text,
                             [=] { return MakeTexts(kind, planted, search); });
            }
        }
        for (const size_t length : {16, 64}) {
            const std::string a = APattern(length);
            const std::string th = kThPatterns[length == 16 ? 0 : 1];
            const std::string prefix = std::string("Instr ") + SearchName(search) + " " +
                                       std::to_string(length) + ", periodic ";
            RegisterRows(prefix + "\"a\"", search, a, [=] { return MakePeriodic("a", a, search); });
            RegisterRows(prefix + "\"th\" words", search, th,
                         [=] { return MakePeriodic("th", th, search); });
        }
    }
}

const int registered = (Register(), 0);

}  // namespace
