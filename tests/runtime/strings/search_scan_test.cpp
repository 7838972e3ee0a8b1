// tests/runtime/strings/search_scan_test.cpp: every vector scan against its scalar twin.
#include "runtime/strings/search_scan.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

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

// Checks one text, placed with its terminator as the page's last byte (so a read past the text's
// block would fault) and at every offset of a 64-byte block.
void CompareAt(const char* text, size_t length, const std::string& pattern, std::mt19937& random) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text);
    for (ScanFold fold : kFolds) {
        const Needle needle{reinterpret_cast<const uint8_t*>(pattern.data()), pattern.size(), fold};
        const size_t from = length == 0 ? 0 : random() % (length + 1);
        const int64_t last = int64_t(length) - int64_t(pattern.size()) - int64_t(random() % 4);
        const int64_t forward = FindForwardScalar(bytes, from, needle);
        const int64_t backward = FindBackwardScalar(bytes, last, needle);
        for (VectorIsa isa : kIsas) {
            if (!VectorIsaAvailable(isa)) continue;
            ASSERT_EQ(FindForwardOn(isa, bytes, from, needle), forward)
                << int(isa) << " fold " << int(fold) << " from " << from << " text '" << text
                << "' pattern '" << pattern << "'";
            ASSERT_EQ(FindBackwardOn(isa, bytes, last, needle), backward)
                << int(isa) << " fold " << int(fold) << " last " << last << " text '" << text
                << "' pattern '" << pattern << "'";
        }
    }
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
        CompareAt(page.PlaceAtEnd(text), length, pattern, random);
        const size_t offset = size_t(round) % 64;  // every offset of a 64-byte block in turn
        char* at = page.Begin() + offset;
        std::memcpy(at, text.c_str(), length + 1);
        CompareAt(at, length, pattern, random);
    }
}

TEST(SearchScan, FindsPlantedPatternsInLongTexts) {
    // Long runs exercise the main loops rather than the tails.
    std::mt19937 random(7);
    for (size_t patternLength : {2u, 3u, 6u, 16u, 33u, 64u, 65u, 66u, 200u}) {
        std::string text(5000, 'x');
        std::string pattern;
        for (size_t i = 0; i < patternLength; ++i) pattern += char('a' + random() % 3);
        text.replace(1234, patternLength, pattern);
        text.replace(3333, patternLength, pattern);
        const auto* bytes = reinterpret_cast<const uint8_t*>(text.c_str());
        for (VectorIsa isa : kIsas) {
            if (!VectorIsaAvailable(isa)) continue;
            const Needle needle{reinterpret_cast<const uint8_t*>(pattern.data()), pattern.size(),
                                ScanFold::kExact};
            EXPECT_EQ(FindForwardOn(isa, bytes, 0, needle), 1234) << patternLength;
            EXPECT_EQ(FindForwardOn(isa, bytes, 1235, needle), 3333) << patternLength;
            EXPECT_EQ(FindBackwardOn(isa, bytes, int64_t(text.size() - patternLength), needle),
                      3333);
            EXPECT_EQ(FindBackwardOn(isa, bytes, 3332, needle), 1234) << patternLength;
        }
    }
}

}  // namespace
}  // namespace corvalite
