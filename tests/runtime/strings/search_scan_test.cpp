// tests/runtime/strings/search_scan_test.cpp: every vector scan against its scalar twin.
#include "runtime/strings/search_scan.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "runtime/strings/search_linear.hpp"
#include "tests/support/guarded_page.hpp"

namespace corvalite {
namespace {

using testing_support::GuardedPage;

const VectorIsa kIsas[] = {VectorIsa::kSse2, VectorIsa::kAvx2, VectorIsa::kAvx512};
const ScanFold kFolds[] = {ScanFold::kExact, ScanFold::kAll, ScanFold::kFirst};

// Texts over a small alphabet with case pairs, blanks and high bytes, so that candidates, folded
// matches and near misses are frequent.
char RandomByte(std::mt19937& random) {
    static const char kAlphabet[] = "abAB \t)\xe9\xc9@`";
    return kAlphabet[random() % (sizeof kAlphabet - 1)];
}

std::string RandomText(std::mt19937& random, size_t length) {
    std::string text;
    for (size_t i = 0; i < length; ++i) text += RandomByte(random);
    return text;
}

std::string Describe(VectorIsa isa, ScanFold fold, const char* text, const std::string& pattern) {
    return "isa " + std::to_string(int(isa)) + " fold " + std::to_string(int(fold)) + " text '" +
           text + "' pattern '" + pattern + "'";
}

// Checks one text with every scan of every instruction set and the linear searches against the
// scalar twins, from a random start, before a random last position and up to a random limit.
void CompareAt(const char* text, size_t length, const std::string& pattern, std::mt19937& random) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text);
    for (ScanFold fold : kFolds) {
        const Needle needle{reinterpret_cast<const uint8_t*>(pattern.data()), pattern.size(), fold};
        const size_t from = length == 0 ? 0 : random() % (length + 1);
        const int64_t last = int64_t(length) - int64_t(pattern.size()) - int64_t(random() % 4);
        const int64_t limit = int64_t(length) - int64_t(random() % 8);
        const int64_t forward = FindForwardScalar(bytes, from, needle);
        const int64_t backward = FindBackwardScalar(bytes, last, needle);
        uint64_t measured = 0;
        const int64_t lastMatch = FindLastScalar(bytes, limit, needle, &measured);
        ASSERT_EQ(measured, length);
        const std::string where = Describe(VectorIsa::kSse2, fold, text, pattern) + " from " +
                                  std::to_string(from) + " last " + std::to_string(last) +
                                  " limit " + std::to_string(limit);
        ASSERT_EQ(FindForwardLinear(bytes, from, needle), forward) << "linear " << where;
        ASSERT_EQ(FindBackwardLinear(bytes, last, needle), backward) << "linear " << where;
        measured = 0;
        ASSERT_EQ(FindLastLinear(bytes, 0, limit, needle, -1, &measured), lastMatch)
            << "linear " << where;
        ASSERT_EQ(measured, length);
        // A single byte, as a search from the end takes it.
        const Needle single{needle.bytes, 1, ScanFold::kExact};
        uint64_t singleLength = 0;
        const int64_t lastByte = FindLastScalar(bytes, limit, single, &singleLength);
        for (VectorIsa isa : kIsas) {
            if (!VectorIsaAvailable(isa)) continue;
            measured = 0;
            ASSERT_EQ(FindLastOn(isa, bytes, limit, single, &measured), lastByte)
                << int(isa) << where;
            ASSERT_EQ(measured, length);
            ASSERT_EQ(FindForwardOn(isa, bytes, from, needle), forward) << int(isa) << where;
            ASSERT_EQ(FindBackwardOn(isa, bytes, last, needle), backward) << int(isa) << where;
            measured = 0;
            ASSERT_EQ(FindLastOn(isa, bytes, limit, needle, &measured), lastMatch)
                << int(isa) << where;
            ASSERT_EQ(measured, length);
        }
    }
}

// Each text once with its terminator as the page's last byte (so a read past the text's block
// would fault) and once at the next offset of a 64-byte block.
void CompareAtPageEndAndOffset(GuardedPage& page, const std::string& text,
                               const std::string& pattern, size_t round, std::mt19937& random) {
    CompareAt(page.PlaceAtEnd(text), text.size(), pattern, random);
    char* at = page.Begin() + round % 64;
    std::memcpy(at, text.c_str(), text.size() + 1);
    CompareAt(at, text.size(), pattern, random);
}

TEST(SearchScan, VectorScansEqualTheirScalarTwins) {
    std::mt19937 random(20261213);
    GuardedPage page;
    for (int round = 0; round < 3000; ++round) {
        const size_t length = random() % 300;
        const std::string text = RandomText(random, length);
        const size_t patternLength = 2 + random() % (round % 10 == 0 ? 90 : 6);
        // Half the patterns are cut from the text, so that matches occur.
        std::string pattern = RandomText(random, patternLength);
        if (length >= patternLength && random() % 2 == 0) {
            pattern = text.substr(random() % (length - patternLength + 1), patternLength);
        }
        CompareAtPageEndAndOffset(page, text, pattern, size_t(round), random);
    }
}

// Texts that repeat a short unit with rare changes, and patterns cut from them with a change: every
// position is a candidate, so the scans hand over to the linear search, and the patterns are
// periodic, which the linear search treats apart.
TEST(SearchScan, PeriodicTextsEqualTheScalarTwins) {
    std::mt19937 random(31);
    GuardedPage page;
    const char* const kUnits[] = {"a", "ab", "aab", "aB", "a "};
    for (int round = 0; round < 1500; ++round) {
        const std::string unit = kUnits[random() % std::size(kUnits)];
        std::string text;
        const size_t length = random() % 400;
        while (text.size() < length) text += unit;
        text.resize(length);
        for (size_t i = 0; i < text.size(); ++i) {
            if (random() % 50 == 0) text[i] = random() % 2 ? 'b' : 'A';
        }
        const size_t patternLength = 2 + random() % 150;
        std::string pattern;
        while (pattern.size() < patternLength) pattern += unit;
        pattern.resize(patternLength);
        pattern[random() % patternLength] = random() % 2 ? 'b' : 'A';
        CompareAtPageEndAndOffset(page, text, pattern, size_t(round), random);
    }
}

// The terminator folds to a blank, and past it lie bytes that are no text: neither may match.
TEST(SearchScan, TheTerminatorNeverMatchesABlank) {
    std::mt19937 random(5);
    GuardedPage page;
    struct Row {
        const char* text;
        const char* pattern;
    };
    const Row rows[] = {
        {"ab", "b "}, {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxab", "b "},
        {"ab", "ab  "}, {"a ", "  "}, {"abcdefghijklmnopqrstuvwxyz", "z   "},
    };
    for (size_t round = 0; round < 64; ++round) {
        for (const Row& r : rows) {
            CompareAtPageEndAndOffset(page, r.text, r.pattern, round, random);
        }
    }
}

TEST(SearchScan, FindsPlantedPatternsInLongTexts) {
    // Long runs exercise the main loops rather than the tails. On a run of "a" a pattern of "a"
    // with one "b" beyond every filter's reach makes each position a candidate.
    std::mt19937 random(7);
    struct Row {
        char filler;
        size_t patternLength;
        size_t bAt;  // where a pattern of "a" has its "b"; 0: random letters
    };
    std::vector<Row> rows;
    for (size_t length : {2u, 3u, 6u, 16u, 33u, 64u, 65u, 66u, 200u}) rows.push_back({'x', length, 0});
    for (size_t length : {6u, 64u, 200u}) rows.push_back({'a', length, length / 3});
    rows.push_back({'a', 100, 99});
    for (const Row& r : rows) {
        std::string text(20000, r.filler);
        std::string pattern(r.patternLength, 'a');
        if (r.bAt != 0) {
            pattern[r.bAt] = 'b';
        } else {
            for (char& c : pattern) c = char('a' + random() % 3);
        }
        text.replace(1234, r.patternLength, pattern);
        text.replace(13333, r.patternLength, pattern);
        const auto* bytes = reinterpret_cast<const uint8_t*>(text.c_str());
        for (VectorIsa isa : kIsas) {
            if (!VectorIsaAvailable(isa)) continue;
            for (ScanFold fold : kFolds) {
                SCOPED_TRACE(std::to_string(int(isa)) + " " + pattern + " in " + r.filler);
                const Needle needle{reinterpret_cast<const uint8_t*>(pattern.data()),
                                    pattern.size(), fold};
                EXPECT_EQ(FindForwardOn(isa, bytes, 0, needle), 1234);
                EXPECT_EQ(FindForwardOn(isa, bytes, 1235, needle), 13333);
                EXPECT_EQ(FindBackwardOn(isa, bytes, int64_t(text.size() - r.patternLength),
                                         needle),
                          13333);
                EXPECT_EQ(FindBackwardOn(isa, bytes, 13332, needle), 1234);
                uint64_t length = 0;
                EXPECT_EQ(FindLastOn(isa, bytes, INT64_MAX, needle, &length), 13333);
                EXPECT_EQ(FindLastOn(isa, bytes, 13332, needle, &length), 1234);
                EXPECT_EQ(length, text.size());
            }
        }
    }
}

}  // namespace
}  // namespace corvalite
