// Text lengths: the vector scans against their plain twins at every alignment and at the very
// end of readable memory.
#include "runtime/strings/length.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "runtime/core/str_desc.hpp"
#include "runtime/strings/build.hpp"
#include "runtime/strings/case.hpp"
#include "runtime/strings/deferred.hpp"
#include "tests/support/big_text.hpp"
#include "tests/support/guarded_page.hpp"
#include "tests/support/operands.hpp"

namespace corvalite {
namespace {

using testing_support::GuardedPage;

const VectorIsa kIsas[] = {VectorIsa::kSse2, VectorIsa::kAvx2, VectorIsa::kAvx512};

// Lengths up to 700 from every offset of a 64-byte block: the first block, the single blocks
// after it and each of the four blocks of a step of the widest scan end a text somewhere.
TEST(StrLen, MatchesItsTwinAtEveryAlignment) {
    alignas(64) static char buffer[1024 + 64];
    for (size_t offset = 0; offset < 64; ++offset) {
        for (size_t length = 0; length < 700; ++length) {
            // Every byte value but zero, those above 127 too.
            for (size_t i = 0; i < sizeof buffer; ++i) buffer[i] = static_cast<char>(1 + i % 255);
            buffer[offset + length] = '\0';
            // Zeros before the text must not count.
            if (offset > 0) buffer[offset - 1] = '\0';
            const char* text = buffer + offset;
            ASSERT_EQ(StrLenScalar(text), length);
            ASSERT_EQ(StrLen(text), length) << "offset " << offset;
            for (VectorIsa isa : kIsas) {
                if (!VectorIsaAvailable(isa)) continue;
                ASSERT_EQ(StrLenOn(isa, text), length) << int(isa) << " offset " << offset;
            }
        }
    }
}

TEST(StrLen, ReadsBytesAbove127AsNonZero) {
    alignas(16) char text[80];
    for (size_t i = 0; i < sizeof text; ++i) text[i] = static_cast<char>(0x80 + i);
    text[70] = '\0';
    EXPECT_EQ(StrLen(text + 3), 67u);
    EXPECT_EQ(StrLen(text + 3), StrLenScalar(text + 3));
}

// Texts whose terminator is the last readable byte, short ones and ones that start in the page
// before, within a block of its end, so that the first block read cannot run from the first byte.
TEST(StrLen, StopsAtTheEndOfReadableMemory) {
    GuardedPage page(2);
    std::vector<size_t> lengths;
    for (size_t length = 0; length < 300; ++length) lengths.push_back(length);
    for (size_t length = page.Size() / 2 - 70; length < page.Size() / 2 + 70; ++length)
        lengths.push_back(length);
    for (size_t length : lengths) {
        const char* text = page.PlaceAtEnd(std::string(length, 'z'));
        EXPECT_EQ(StrLenScalar(text), length);
        for (VectorIsa isa : kIsas) {
            if (!VectorIsaAvailable(isa)) continue;
            ASSERT_EQ(StrLenOn(isa, text), length) << int(isa);
        }
    }
}

// Long texts reach the widest blocks, which take over a few hundred bytes in: the terminator at
// every place of a step of four of them, and far out.
TEST(StrLen, LongTextsMatchTheirTwin) {
    std::mt19937 random(1213);
    std::vector<char> storage(70000 + 64);
    char* const text = storage.data() + (64 - reinterpret_cast<uintptr_t>(storage.data()) % 64);
    for (size_t i = 0; i < 70000; ++i) text[i] = static_cast<char>(1 + random() % 255);
    std::vector<size_t> ends = {64, 65535, 65536, 69999};
    for (size_t end = 2048; end < 2048 + 320; ++end) ends.push_back(end);
    for (size_t end : ends) {
        const char kept = text[end];
        text[end] = '\0';
        for (size_t start : {size_t{0}, size_t{1}, size_t{17}, size_t{63}}) {
            EXPECT_EQ(StrLen(text + start), end - start);
            for (VectorIsa isa : kIsas) {
                if (!VectorIsaAvailable(isa)) continue;
                ASSERT_EQ(StrLenOn(isa, text + start), end - start) << int(isa) << " " << end;
            }
        }
        text[end] = kept;
    }
}

TEST(WStrLen, MatchesItsTwinAtEveryByteOffset) {
    alignas(64) static unsigned char buffer[1280 + 64];
    for (size_t offset = 0; offset < 64; ++offset) {
        for (size_t units = 0; units < 330; ++units) {
            // Bytes 01 00 01 00 ...: every unit, at even and odd offsets alike (0x0001 or
            // 0x0100), holds a zero byte without being a zero unit.
            for (size_t i = 0; i < sizeof buffer; i += 2) {
                buffer[i] = 0x01;
                buffer[i + 1] = 0x00;
            }
            std::memset(buffer + offset + 2 * units, 0, 2);
            if (offset >= 2) std::memset(buffer + offset - 2, 0, 2);
            const auto* text = reinterpret_cast<const char16_t*>(buffer + offset);
            ASSERT_EQ(WStrLenScalar(text), units);
            ASSERT_EQ(WStrLen(text), units) << "offset " << offset;
            for (VectorIsa isa : kIsas) {
                if (!VectorIsaAvailable(isa)) continue;
                ASSERT_EQ(WStrLenOn(isa, text), units) << int(isa) << " offset " << offset;
            }
        }
    }
}

TEST(WStrLen, LongTextsMatchTheirTwin) {
    std::vector<char16_t> storage(4096 + 32);
    char16_t* const text =
        storage.data() + (64 - reinterpret_cast<uintptr_t>(storage.data()) % 64) / 2;
    for (size_t i = 0; i < 4096; ++i) text[i] = static_cast<char16_t>(0x100 + i);
    for (size_t end = 1024; end < 1024 + 160; ++end) {
        text[end] = 0;
        for (size_t start : {size_t{0}, size_t{1}, size_t{9}, size_t{31}}) {
            for (VectorIsa isa : kIsas) {
                if (!VectorIsaAvailable(isa)) continue;
                ASSERT_EQ(WStrLenOn(isa, text + start), end - start) << int(isa) << " " << end;
            }
        }
        text[end] = static_cast<char16_t>(0x100 + end);
    }
}

TEST(WStrLen, StopsAtTheEndOfReadableMemory) {
    GuardedPage page(2);
    std::vector<size_t> counts;
    for (size_t units = 0; units < 150; ++units) counts.push_back(units);
    for (size_t units = page.Size() / 4 - 40; units < page.Size() / 4 + 40; ++units)
        counts.push_back(units);
    for (size_t units : counts) {
        for (size_t odd : {size_t{0}, size_t{1}}) {
            char* end = page.End() - 2 - odd;
            char* start = end - 2 * units;
            std::memset(start, 'w', 2 * units);
            std::memset(end, 0, 2);
            if (odd) end[2] = 0;
            for (VectorIsa isa : kIsas) {
                if (!VectorIsaAvailable(isa)) continue;
                ASSERT_EQ(WStrLenOn(isa, reinterpret_cast<const char16_t*>(start)), units)
                    << int(isa) << " " << odd;
            }
        }
    }
}

// 2^32 + 4 bytes: a 32-bit count would wrap to 4.
constexpr uint64_t kPast32Bits = (uint64_t{1} << 32) + 4;

TEST(StrLen, MeasuresPast32Bits) {
    testing_support::BigText text(kPast32Bits, 'a');
    EXPECT_EQ(StrLen(text.Text()), kPast32Bits);
    EXPECT_EQ(StrLen(text.Text() + 5), kPast32Bits - 5);
}

// Every length a string can have is a positive 32-bit number: a longer text is heap error 1
// where it would become a string, never a string of the wrapped length.
TEST(StrLen, TextPastTheLargestLengthIsFatalInTheVariableForm) {
    testing_support::BigText text(kPast32Bits, 'a');
    EXPECT_EXIT(StrBuild(0xC0000001, {testing_support::Addr(text.Text()),
                                      testing_support::Addr(EmptyString())}),
                testing::ExitedWithCode(255), "HeapAlloc");
}

TEST(StrLen, TextPastTheLargestLengthIsFatalInCaseAndReplacement) {
    testing_support::BigText text(kPast32Bits, 'a');
    const char* const big = text.Text();
    EXPECT_EXIT(UpperStr(big), testing::ExitedWithCode(255), "HeapAlloc");
    EXPECT_EXIT(ReplaceStr(big, "a", "b", 0), testing::ExitedWithCode(255), "HeapAlloc");
    EXPECT_EXIT(ReplaceStr("abc", "a", big, 0), testing::ExitedWithCode(255), "HeapAlloc");
}

}  // namespace
}  // namespace corvalite
