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
        {"0123456789ABCDEFghijklmnopqrstuvwxyz", "0123456789abcdefGHIJKLMNOPQRSTUVWXYz!", 1, -33, 36},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.a) + " / " + r.b);
        const Comparison vector = StrCompare(r.a, r.b, r.fold);
        EXPECT_EQ(vector.difference, r.difference);
        EXPECT_EQ(vector.index, r.index);
        const Comparison scalar = StrCompareScalar(r.a, r.b, r.fold);
        EXPECT_EQ(scalar.difference, r.difference);
        EXPECT_EQ(scalar.index, r.index);
    }
}

TEST(StrCompare, EqualsTheScalarTwinAtPageEndsAndEveryOffset) {
    // Either text ends at a page end, at every alignment of the other, so that no block read may
    // run past a terminator into the guard page.
    GuardedPage pageA;
    GuardedPage pageB;
    std::mt19937 random(31);
    const char alphabet[] = "aAbB ";
    for (int round = 0; round < 4000; ++round) {
        const size_t length = random() % 80;
        std::string a;
        for (size_t i = 0; i < length; ++i) a += alphabet[random() % 5];
        std::string b = a;
        if (!b.empty() && random() % 2 == 0) b[random() % b.size()] = alphabet[random() % 5];
        if (random() % 3 == 0) b += "x";
        const char* x = random() % 2 == 0 ? pageA.PlaceAtEnd(a)
                                          : static_cast<const char*>(std::strcpy(pageA.Begin() + random() % 32, a.c_str()));
        const char* y = random() % 2 == 0 ? pageB.PlaceAtEnd(b)
                                          : static_cast<const char*>(std::strcpy(pageB.Begin() + random() % 32, b.c_str()));
        const int32_t fold = int32_t(random() % 2);
        const Comparison want = StrCompareScalar(x, y, fold);
        const Comparison got = StrCompare(x, y, fold);
        ASSERT_EQ(got.difference, want.difference) << a << " / " << b << " fold " << fold;
        ASSERT_EQ(got.index, want.index) << a << " / " << b << " fold " << fold;
    }
}

}  // namespace
}  // namespace corvalite
