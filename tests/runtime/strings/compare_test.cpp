// tests/runtime/strings/compare_test.cpp
#include "runtime/strings/compare.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "tests/support/guarded_page.hpp"

namespace corvalite {
namespace {

using testing_support::GuardedPage;

const VectorIsa kIsas[] = {VectorIsa::kSse2, VectorIsa::kAvx2, VectorIsa::kAvx512};

TEST(StrCompare, OrderAndPlaceOfTheFirstDifference) {
    struct Row {
        const char* a;
        const char* b;
        int32_t fold;
        int32_t difference;
        int32_t index;
    };
    const Row rows[] = {
        {"abc", "abc", 0, 0, 3},
        {"abc", "abd", 0, -1, 2},
        {"abd", "abc", 0, 1, 2},
        {"ab", "abc", 0, -99, 2},
        {"abc", "ab", 0, 99, 2},
        {"ABC", "abc", 1, 0, 3},
        {"ABC", "abc", 0, -32, 0},
        {"abc", "abc ", 1, -32, 3},
        {"ABD", "abc", 1, -31, 2},
        {"a\tb", "A)B", 7, 0, 3},
        {"", "", 0, 0, 0},
        {"\xff", "", 0, 255, 0},
        {"", "\xff", 1, -255, 0},
        {"0123456789abcdefX", "0123456789abcdefY", 0, -1, 16},
        {"0123456789ABCDEFghijklmnopqrstuvwxyz", "0123456789abcdefGHIJKLMNOPQRSTUVWXYz!", 1, -33,
         36},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.a) + " / " + r.b);
        for (VectorIsa isa : kIsas) {
            if (!VectorIsaAvailable(isa)) continue;
            const Comparison vector = StrCompareOn(isa, r.a, r.b, r.fold);
            EXPECT_EQ(vector.difference, r.difference) << int(isa);
            EXPECT_EQ(vector.index, r.index) << int(isa);
        }
        EXPECT_EQ(StrCompare(r.a, r.b, r.fold).index, r.index);
        const Comparison scalar = StrCompareScalar(r.a, r.b, r.fold);
        EXPECT_EQ(scalar.difference, r.difference);
        EXPECT_EQ(scalar.index, r.index);
    }
}

TEST(StrCompare, FoldedEndOfOneTextFacingABlank) {
    // The blank folds like b's terminator, and the bytes that lie in b's buffer past it agree
    // with a: only b's zero itself stops the comparison.
    std::string a = std::string(300, 'x') + " " + std::string(300, 'y');
    for (size_t offset = 0; offset < 64; ++offset) {
        std::string buffer(offset, '#');
        buffer += a;
        buffer[offset + 300] = '\0';
        for (VectorIsa isa : kIsas) {
            if (!VectorIsaAvailable(isa)) continue;
            const Comparison got = StrCompareOn(isa, a.c_str(), buffer.c_str() + offset, 1);
            EXPECT_EQ(got.difference, ' ') << int(isa) << " " << offset;
            EXPECT_EQ(got.index, 300) << int(isa) << " " << offset;
        }
    }
}

TEST(StrCompare, EqualsTheScalarTwinAtPageEndsAndEveryOffset) {
    // Either text ends at a page end, at every alignment of the other, so that no block read may
    // run past a terminator into the guard page.
    GuardedPage pageA(2);
    GuardedPage pageB(2);
    std::mt19937 random(31);
    const char alphabet[] = "aAbB ";
    for (int round = 0; round < 4000; ++round) {
        // Long enough to cross a page from some offsets, so the page-end test runs mid-text too.
        const size_t length = round % 8 == 0 ? 4000 + random() % 300 : random() % 200;
        std::string a;
        for (size_t i = 0; i < length; ++i) a += alphabet[random() % 5];
        std::string b = a;
        if (!b.empty() && random() % 2 == 0) b[random() % b.size()] = alphabet[random() % 5];
        if (random() % 3 == 0) b += "x";
        // b may also end early, where a goes on, maybe with a blank that folds like its zero.
        if (random() % 4 == 0) b.resize(random() % (b.size() + 1));
        // Every offset of a 64-byte block in turn for one text, a random one for the other.
        auto place = [&](const GuardedPage& page, const std::string& text,
                         size_t offset) -> const char* {
            if (random() % 2 == 0) return page.PlaceAtEnd(text);
            return std::strcpy(page.Begin() + offset, text.c_str());
        };
        const char* x = place(pageA, a, size_t(round) % 64);
        const char* y = place(pageB, b, random() % 64);
        const int32_t fold = int32_t(random() % 2);
        const Comparison want = StrCompareScalar(x, y, fold);
        for (VectorIsa isa : kIsas) {
            if (!VectorIsaAvailable(isa)) continue;
            const Comparison got = StrCompareOn(isa, x, y, fold);
            ASSERT_EQ(got.difference, want.difference) << int(isa) << " " << a << " / " << b;
            ASSERT_EQ(got.index, want.index) << int(isa) << " " << a << " / " << b;
        }
    }
}

}  // namespace
}  // namespace corvalite
