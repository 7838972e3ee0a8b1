// Sorting arrays: the folded order in both directions, never-assigned elements, a part of an
// array, agreement with a plain folded comparison on seeded words, and arrays it must refuse.
#include "runtime/arrays/sort.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "runtime/arrays/array_table.hpp"
#include "tests/support/arrays.hpp"

namespace corvalite {
namespace {

using Texts = std::vector<std::string>;
constexpr const char* kNever = nullptr;  // a never-assigned element
using testing_support::MakeArray;

Texts Read(int32_t number) {
    // Elements never assigned read back as "<never>", and the ascending rows expect them to sort
    // first.
    return testing_support::ArrayTexts(number, "<never>");
}

TEST(SortArray, FoldedOrderBothWays) {
    // Texts that agree far past the first keys.
    const std::string shared(70, 'S');
    // Seventy equal bytes followed by 'b', by 'A' or by nothing. Descending puts the 'b' text
    // first, the 'A' text next and the shorter all-lower text last.
    const std::string sharedB = shared + "b", sharedA = shared + "A", sharedLower(70, 's');
    struct Row {
        const char* label;
        std::vector<const char*> texts;
        int32_t number;
        int32_t count;
        // A negative number sorts the array descending. A count of 0 sorts the whole array, and a
        // count of 2 sorts only its first two elements.
        Texts want;
    } const rows[] = {
        {"ascending", {"banana", "Apple", "cherry"}, 3, 0, {"Apple", "banana", "cherry"}},
        {"descending", {"banana", "Apple", "cherry"}, -3, 0, {"cherry", "banana", "Apple"}},
        {"never assigned first", {"b", kNever, "a"}, 3, 0, {"<never>", "a", "b"}},
        {"underscore below every letter", {"aB", "a_", "Ab"}, 3, 0, {"a_", "aB", "Ab"}},
        {"shorter first",
         {"abcdefghij", "ABCDEFGH", "abcdefghI"},
         3,
         0,
         {"ABCDEFGH", "abcdefghI", "abcdefghij"}},
        {"past the key",
         {"prefix-shared-Zeta", "Prefix-shared-alpha", "prefix-shared-b"},
         3,
         0,
         {"Prefix-shared-alpha", "prefix-shared-b", "prefix-shared-Zeta"}},
        {"high bytes unsigned", {"\xE9t\xE9", "zoo", "Zed"}, 3, 0, {"Zed", "zoo", "\xE9t\xE9"}},
        {"the first two only", {"c", "b", "a"}, 3, 2, {"b", "c", "a"}},
        {"array 0", {"b", "a"}, 0, 0, {"a", "b"}},
        {"agreeing for 70 bytes",
         {sharedB.c_str(), sharedA.c_str(), sharedLower.c_str()},
         -3,
         0,
         {sharedB, sharedA, sharedLower}},
    };
    // The underscore row holds only if letters compare in lower case (0x61 to 0x7A), above '_' at
    // 0x5F. The high-byte row needs bytes compared unsigned, so that 0xE9 follows 'z'.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        // MakeArray takes the plain array number, because the sign matters to SortArray alone.
        const int32_t number = r.number < 0 ? -r.number : r.number;
        MakeArray(number, r.texts);
        SortArray(r.number, r.count);
        EXPECT_EQ(Read(number), r.want);
    }
}

// Seeded words of mixed case sharing prefixes: the order agrees with the byte-wise comparison,
// compared folded (texts equal but for case may land either way).
TEST(SortArray, AgreesWithTheFoldedComparison) {
    // The seed is fixed, so every run sorts the same 3000 words.
    std::mt19937 random(8);
    const char* stems[] = {"report", "Report_", "REPORTING", "re", "", "r\xC4sum\xE9"};
    std::vector<std::string> words;
    for (int i = 0; i < 3000; ++i) {
        std::string word = stems[random() % std::size(stems)];
        for (int n = random() % 12; n > 0; --n) {
            // Picks from twelve bytes, among them '_', '-', digits and the high bytes 0x80 and
            // 0xFF, to mix case with bytes on either side of the letters.
            word += static_cast<char>("aAbBzZ_-09\x80\xFF"[random() % 12]);
        }
        words.push_back(word);
    }
    std::vector<const char*> texts;
    for (const auto& w : words) texts.push_back(w.c_str());
    for (int32_t direction : {1, -1}) {
        // The array is rebuilt from the unsorted texts for each direction, so the descending pass
        // does not start from sorted input.
        MakeArray(4, texts);
        SortArray(4 * direction, 0);
        const Texts sorted = Read(4);
        ASSERT_EQ(sorted.size(), words.size());
        for (size_t i = 1; i < sorted.size(); ++i) {
            // Multiplying by the direction turns the descending check into the same test for at
            // most zero, and texts that are equal when folded pass either way.
            ASSERT_LE(FoldedCompare(sorted[i - 1].c_str(), sorted[i].c_str()) * direction, 0)
                << sorted[i - 1] << " / " << sorted[i];
        }
    }
}

TEST(SortArray, RefusesArraysItCannotSort) {
    struct Row {
        const char* label;
        void (*setUp)();
        int32_t number;
        int32_t count;
        // The runtime exits with 256 minus its message index: 250 for index 6 (count too high) and
        // 249 for index 7 (array erased).
        int exitCode;
    } const rows[] = {
        {"never created", [] {}, 5, 0, 256 - 6},
        {"erased",
         [] {
             MakeArray(5, {"a"});
             EraseArray(5);
         },
         5, 0, 256 - 7},
        {"count beyond the array",
         [] {
             MakeArray(5, {"b", "a"});
         },
         5, 3, 256 - 6},
        {"negative count",
         [] {
             MakeArray(5, {"b", "a"});
         },
         -5, -1, 256 - 6},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        // The set-up runs inside the death test's child process, so the arrays it builds or erases
        // do not carry over to the next row.
        EXPECT_EXIT(
            {
                r.setUp();
                SortArray(r.number, r.count);
            },
            testing::ExitedWithCode(r.exitCode), "");
    }
}

}  // namespace
}  // namespace corvalite
