// tests/runtime/strings/temporaries_text_test.cpp: every routine that reads a temporary sees the
// text a deferred record stands for, never the record's own words.
#include "runtime/strings/temporaries_text.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "runtime/arrays/array_table.hpp"
#include "runtime/arrays/element.hpp"
#include "runtime/core/fatal.hpp"
#include "runtime/core/heap.hpp"
#include "runtime/numbers/format.hpp"
#include "runtime/numbers/parse.hpp"
#include "runtime/strings/build.hpp"
#include "runtime/strings/case.hpp"
#include "runtime/strings/compare.hpp"
#include "runtime/strings/deferred.hpp"
#include "runtime/strings/search.hpp"
#include "runtime/strings/substrings.hpp"
#include "runtime/strings/temporaries.hpp"
#include "tests/support/operands.hpp"
#include "tests/support/temp_dir.hpp"

namespace corvalite {
namespace {

using testing_support::Addr;
using testing_support::MakeTemp;
using testing_support::TempDir;

// The current temporary copied into a new heap string by the engine, as an assignment does.
std::string Delivered() {
    // Operand 127 names the current temporary, as in the calls below; the built heap string is
    // copied out by the entry's magnitude length and freed before returning.
    const int32_t length = Magnitude(TempRing[TempIndex].length);
    const uintptr_t built = StrBuild(0xC0000001, {127, Addr(EmptyString())});
    std::string text(reinterpret_cast<const char*>(built), length);
    FreeString(static_cast<intptr_t>(built));
    return text;
}

// Position i holds the digit i mod 10, so offsets in a long text can be checked by value:
// Digits(12) is "012345678901".
std::string Digits(size_t size) {
    std::string text(size, ' ');
    for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>('0' + i % 10);
    return text;
}

// The record's own address: what a caller of a routine that takes addresses hands over.
const char* RecordText() {
    // For a deferred record this is the record itself, not its text, so routines that take an
    // address must recognise it.
    return TempRing[TempIndex].text;
}

TEST(DeferredTemporaries, EveryReaderSeesTheTextARecordStandsFor) {
    TempDir dir;
    static std::string name;  // a record holds the name's address until it is materialised
    // Each maker writes the file and calls FileReadStr, leaving a fresh file record as the current
    // temporary for the row's reader.
    const auto file = [&](const std::string& contents) {
        return [&dir, contents] {
            name = dir.Write("f.txt", contents);
            FileReadStr(name.c_str());
        };
    };
    struct Row {
        const char* label;
        std::function<void()> make;
        std::function<std::string()> read;
        std::string want;
    };
    // Worked rows: MidStr(127, 3, 2) takes 3 characters from the 2nd, "123"; NewStr(4) stands for
    // 5 zeros, so length -1 from the 2nd gives the remaining 4; the backwards Instr finds "ab"
    // last at 4 in "abcab".
    const Row rows[] = {
        {"Mid$ of the current temporary", file("0123456789"),
         [] { return std::string(MidStr(127, 3, 2).text, 3); }, "123"},
        {"Mid$ of a replacement list", [] { ReplaceStr("a-b-c", "-", "+-+", 0); },
         [] { return std::string(MidStr(127, 3, 4).text, 3); }, "+b+"},
        {"Mid$ of a zero fill", [] { NewStr(4); },
         [] { return std::string(MidStr(127, -1, 2).text, 4); }, std::string(4, '\0')},
        {"Mid$ of the record's address", file("0123456789"),
         [] { return std::string(MidStr(Addr(RecordText()), 3, 2).text, 3); }, "123"},
        {"Trim$", file("  ab \t"), [] { return std::string(TrimStr(RecordText(), 3)); }, "ab"},
        {"Upper$", file("abc1"), [] { return std::string(UpperStr(RecordText())); }, "ABC1"},
        {"Lower$", file("ABC1"), [] { return std::string(LowerStr(RecordText())); }, "abc1"},
        {"Instr: the text", file("abc"),
         [] { return std::to_string(Instr(1, 127, Addr("bc"), 0).position); }, "2"},
        {"Instr: the pattern", file("bc"),
         [] { return std::to_string(Instr(1, Addr("xxabc"), 127, 0).position); }, "4"},
        {"Instr: the text's address, backwards", file("abcab"),
         [] { return std::to_string(Instr(-1, Addr(RecordText()), Addr("ab"), 64).position); },
         "4"},
        {"StrCompare", file("abc"),
         [] {
             // 'c' against 'd' differs by -1, at zero-based index 2.
             const Comparison c = StrCompare(RecordText(), "abd", 0);
             return std::to_string(c.difference) + "@" + std::to_string(c.index);
         },
         "-1@2"},
        {"TextToNum", file("42"), [] { return std::to_string(TextToNum(127, 0, kNumInt32).value); },
         "42"},
        {"NumToText$'s format text", file("n=%i!"),
         [] { return std::string(NumToTextStr(kTemporaryFormat, OperandField(1, kInt32), 42)); },
         "n=42!"},
        {"TempPin", file("0123456789"), [] { return std::string(TempPin()); }, "0123456789"},
    };
    // Rows share one ring, each reader consuming the record its own maker just left.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        r.make();
        EXPECT_EQ(r.read(), r.want);
    }
}

TEST(DeferredTemporaries, TextsLongerThanTheScratchAreReadWhole) {
    TempDir dir;
    const std::string big = Digits(1 << 20);
    const std::string name = dir.Write("big.txt", big);
    std::string sparse = big;
    // A "##" every 100000 bytes from offset 1000 gives the replacement list eleven edits across
    // the whole text.
    for (size_t at = 1000; at < sparse.size(); at += 100000) sparse.replace(at, 2, "##");
    std::string replaced = sparse;
    for (size_t at = 1000; at < replaced.size(); at += 100000) replaced.replace(at, 2, "<>");
    struct Row {
        const char* label;
        std::function<void()> make;
        std::string text;
    };
    const Row rows[] = {
        {"a file of 1 MiB", [&] { FileReadStr(name.c_str()); }, big},
        {"900001 zeros", [] { NewStr(900000); }, std::string(900001, '\0')},
        {"a replacement list of 1 MiB", [&] { ReplaceStr(sparse.c_str(), "##", "<>", 0); },
         replaced},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        r.make();
        // std::string reads the pin up to its terminator, so the expected text is cut at the first
        // zero byte: empty for the zero fill.
        EXPECT_EQ(std::string(TempPin()), r.text.substr(0, r.text.find('\0')));
        // A part near the end, cut by Mid$ and delivered by the engine.
        MidStr(127, 5000, static_cast<int32_t>(r.text.size()) - 6000);
        EXPECT_EQ(Delivered(), r.text.substr(r.text.size() - 6001, 5000));
    }
}

TEST(DeferredTemporaries, AnAddressTakenBeforeTheTextWasWrittenOutStillReadsIt) {
    for (const int32_t n : {10, 700000}) {  // written out in the scratch, then on the heap
        SCOPED_TRACE(n);
        const std::string source = "a" + std::string(static_cast<size_t>(n), 'x');
        ReplaceStr(source.c_str(), "a", "b", 0);
        const char* taken = RecordText();
        // "b" followed by x's is no number, so the parse fails, yet it still writes the text out,
        // giving the entry a new address.
        EXPECT_EQ(TextToNum(127, 0, kNumInt32).taken, kNumError);  // writes the text out
        ASSERT_NE(RecordText(), taken);
        const std::string want = "b" + source.substr(1);
        // The stale address must still reach every byte: an index equal to the full length means
        // no difference was found.
        const Comparison c = StrCompare(taken, want.c_str(), 0);
        EXPECT_EQ(c.difference, 0);
        EXPECT_EQ(c.index, static_cast<int32_t>(want.size()));
    }
}

TEST(DeferredTemporaries, ATextWrittenOnTheHeapLivesUntilItsEntryIsReused) {
    NewStr(700000);
    // Counters are taken after NewStr so the single allocation seen is the one Mid$ causes.
    const uint32_t allocsBefore = AllocCount;
    const uint32_t freesBefore = FreeCount;
    EXPECT_EQ(MidStr(127, 2, 699999).length, 2);
    EXPECT_EQ(AllocCount, allocsBefore + 1) << "too long for the scratch: written on the heap";
    // These temporaries step round the ring without landing on the entry holding the heap text, so
    // nothing is freed; the next one lands on it.
    for (uint32_t i = 1; i < kTempRingSize - 1; ++i) MakeTemp("x");
    EXPECT_EQ(FreeCount, freesBefore);
    MakeTemp("reuses the entry");
    EXPECT_EQ(FreeCount, freesBefore + 1);
}

TEST(DeferredTemporaries, ABufferThatIsARecordIsWrittenInTheTextItStandsFor) {
    TempDir dir;
    const std::string name = dir.Write("ten.txt", "0123456789");
    const std::string wide(200000, 'w');
    struct Row {
        const char* label;
        std::function<void()> make;
        const char* result;
        std::string want;
    };
    const Row rows[] = {
        {"a file", [&] { FileReadStr(name.c_str()); }, "ab", "ab23456789"},
        {"a zero fill", [] { NewStr(5); }, "xyz", std::string("xyz\0\0\0", 6)},
        {"a zero fill near the scratch's end, filled whole",
         [] {
             // Commits a text ending 8 bytes before the wrap point, leaving the free position near
             // the scratch's end for the 200000-byte fill.
             TempCommit(ScratchNext() + (kScratchWrap - 8 - (ScratchNext() - Scratch)), 1);
             NewStr(199999);
         },
         wide.c_str(), wide},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        r.make();
        // The record's entry is remembered before the build, so the check reads that buffer
        // whatever TempIndex is afterwards.
        const int32_t destination = TempIndex;
        StrBuild(0x00000801, {Addr(r.result)});
        const StrDesc& buffer = TempRing[destination];
        // The result overlays the start of the record's text: "ab" over "0123456789" leaves
        // "ab23456789", and "xyz" covers 3 of NewStr(5)'s 6 zeros.
        EXPECT_EQ(std::string(buffer.text, Magnitude(buffer.length)), r.want);
    }
}

// EXPECT_EXIT runs the block in a child process, so its array and ring changes stay out of other
// tests; 256 - 6 is exit status 250.
TEST(DeferredTemporaries, AnElementFormWhoseDestinationIsARecordNamesNoElement) {
    // An element read into an entry, which a file record takes over fifteen steps later: the
    // record is no element, and the element read long ago must not change.
    EXPECT_EXIT(
        {
            CurrentLine = 12;
            CreateArray(2, 3, nullptr);
            ReadElement(2, 1);
            for (uint32_t i = 1; i < kTempRingSize - 1; ++i) MakeTemp("x");
            NewStr(3);
            StrBuild(0x80000001, {Addr("text")});
        },
        testing::ExitedWithCode(256 - 6), "Line 12: Count too high");
}

}  // namespace
}  // namespace corvalite
