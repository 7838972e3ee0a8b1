// The first difference of two blocks: the vector scan against its scalar twin, at every offset
// and with the blocks ending on an unreadable page.
#include "runtime/files/first_difference.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "tests/support/guarded_page.hpp"

namespace corvalite {
namespace {

using testing_support::GuardedPage;

TEST(FirstDifferenceScalar, ExactAndFolded) {
    struct Row {
        const char* label;
        const char* a;
        const char* b;
        Folding folding;
        size_t want;
    } const rows[] = {
        {"equal", "abc", "abc", Folding::kExact, 3},
        {"case is a difference", "abC", "abc", Folding::kExact, 2},
        {"folded case", "ABC", "abc", Folding::kBit5, 3},
        {"folding ignores bit 5 of any byte", "@[\x01\xc9", "`{!\xe9", Folding::kBit5, 4},
        {"other bits still count when folded", "aB", "aC", Folding::kBit5, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(FirstDifferenceScalar(reinterpret_cast<const uint8_t*>(r.a),
                                        reinterpret_cast<const uint8_t*>(r.b), std::strlen(r.a),
                                        r.folding),
                  r.want);
    }
}

// Each count and offset pair, with the one difference at each place or nowhere; b differs from a
// in bit 5 here and there, which counts only when exact. Both blocks end at their page's end.
TEST(FirstDifference, EqualsTheScalarTwinAtEveryOffsetAndPlace) {
    GuardedPage pageA(1);
    GuardedPage pageB(1);
    std::mt19937 random(8);
    std::vector<uint8_t> a(300), b(300);
    for (size_t count : {0u, 1u, 15u, 16u, 17u, 63u, 64u, 65u, 127u, 128u, 129u, 255u, 300u}) {
        for (size_t offset = 0; offset < 16; ++offset) {
            for (size_t place = 0; place <= count; ++place) {
                for (size_t i = 0; i < count; ++i) {
                    a[i] = static_cast<uint8_t>(random());
                    b[i] = static_cast<uint8_t>(a[i] ^ (random() % 7 == 0 ? 0x20 : 0));
                }
                if (place < count) b[place] ^= static_cast<uint8_t>(1u << (random() % 8) | 1u);
                // The blocks meet their guard pages at different alignments.
                auto* x = reinterpret_cast<uint8_t*>(pageA.End()) - count;
                auto* y = reinterpret_cast<uint8_t*>(pageB.End()) - count - offset;
                std::memcpy(x, a.data(), count);
                std::memcpy(y, b.data(), count);
                for (Folding folding : {Folding::kExact, Folding::kBit5}) {
                    const size_t want = FirstDifferenceScalar(x, y, count, folding);
                    ASSERT_EQ(FirstDifference(x, y, count, folding), want)
                        << "count " << count << " offset " << offset << " place " << place;
                    if (folding == Folding::kBit5) {
                        ASSERT_EQ(want, place);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace corvalite
