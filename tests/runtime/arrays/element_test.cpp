// Element access: index codes in every layout, column cutting, index -1 and arrays never
// created or erased, origins that must not outlive their array, fixed arrays, and assigning one
// column in place.
#include "runtime/arrays/element.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "runtime/arrays/array_table.hpp"
#include "runtime/arrays/columns.hpp"
#include "runtime/core/fatal.hpp"
#include "runtime/core/heap.hpp"
#include "runtime/strings/build.hpp"
#include "runtime/strings/temporaries.hpp"
#include "tests/support/operands.hpp"

namespace corvalite {
namespace {

using testing_support::Addr;

constexpr int kCountTooHigh = 256 - 6;
constexpr int kErased = 256 - 7;

// An element that owns a heap copy of text.
void Assign(ArrayHeader* array, int32_t index, std::string_view text) {
    // The block comes from AllocBlock, so erasing or replacing the element frees it. The
    // terminator matters because column assignment checks for it after the text.
    char* block = static_cast<char*>(AllocBlock(text.size() + 1, 0));
    std::memcpy(block, text.data(), text.size());
    block[text.size()] = '\0';
    Elements(array)[index] = {block, static_cast<int32_t>(text.size())};
}

std::string Text(StrDesc read) {
    // Lengths can be negative for text in a text block, so the magnitude gives the byte count.
    return std::string(read.text, Magnitude(read.length));
}

TEST(CutColumn, TabAndCommaRules) {
    struct Row {
        const char* label;
        ColumnMode mode;
        const char* text;
        uint32_t column;
        const char* want;  // nullptr: the column does not exist
        uint32_t missing;
    } const rows[] = {
        {"tab first", ColumnMode::kTab, "a\tb\tc", 0, "a", 0},
        {"tab middle", ColumnMode::kTab, "a\tb\tc", 1, "b", 0},
        {"tab last", ColumnMode::kTab, "a\tb\tc", 2, "c", 0},
        {"tab past the last", ColumnMode::kTab, "a\tb\tc", 3, nullptr, 1},
        {"tab two past the last", ColumnMode::kTab, "a\tb\tc", 4, nullptr, 2},
        {"tab trailing comma", ColumnMode::kTab, "ab,\tx", 0, "ab", 0},
        {"tab quote and comma", ColumnMode::kTab, "\"ab\",\tx", 0, "\"ab", 0},
        {"tab quote alone stays", ColumnMode::kTab, "ab\"\tx", 0, "ab\"", 0},
        {"tab empty column", ColumnMode::kTab, "a\t\tc", 1, "", 0},
        {"comma quoted comma", ColumnMode::kComma, "a,\"b,c\",d", 1, "b,c", 0},
        {"comma after quoted", ColumnMode::kComma, "a,\"b,c\",d", 2, "d", 0},
        {"comma empty between", ColumnMode::kComma, "a,,b", 1, "", 0},
        {"comma after empty", ColumnMode::kComma, "a,,b", 2, "b", 0},
        {"comma trailing empty", ColumnMode::kComma, "a,b,", 2, "", 0},
        {"comma past trailing", ColumnMode::kComma, "a,b,", 3, nullptr, 1},
        {"comma first quoted", ColumnMode::kComma, "\"x\",y", 0, "x", 0},
        {"comma after first quoted", ColumnMode::kComma, "\"x\",y", 1, "y", 0},
        {"first quotes protect nothing", ColumnMode::kComma, "\"a,b\",c", 0, "a", 0},
        {"first quotes, second column", ColumnMode::kComma, "\"a,b\",c", 1, "b", 0},
        {"doubled quotes stay", ColumnMode::kComma, "\"a\"\"b\",c", 0, "a\"\"b", 0},
        {"bytes after a closing quote", ColumnMode::kComma, "a,\"b\"x,c", 1, "b\"x", 0},
        {"unclosed quote", ColumnMode::kComma, "a,\"b,c", 1, "b,c", 0},
        {"unclosed quote hides the rest", ColumnMode::kComma, "a,\"b,c", 2, nullptr, 1},
        {"empty text", ColumnMode::kComma, "", 0, "", 0},
    };
    // In tab mode a trailing comma is dropped from a column, but a lone quote stays. In comma mode
    // quotes group commas only after a comma: a quote opening the first column is dropped and
    // protects nothing. missing counts the columns asked for past the last, so column 4 of 3
    // columns gives 2.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        const ColumnCut cut = CutColumn(r.text, r.column, r.mode);
        EXPECT_EQ(cut.missing, r.missing);
        if (r.want != nullptr) {
            EXPECT_EQ(std::string(cut.start, cut.length), r.want);
        }
    }
}

TEST(ReadElement, ResolvesIndexCodesInEveryLayout) {
    // This code gives 20 elements with layout 5, so TwoPartIndex(7, 1) reaches flat element 7 + 1
    // * 5 = 12.
    ArrayHeader* grid = CreateArray(2, static_cast<int32_t>(0x80000000u | (3u << 23) | 4u), "G$");
    for (int32_t i = 0; i < 20; ++i) Assign(grid, i, std::to_string(i));
    ArrayHeader* tabs = CreateArray(3, 2, nullptr);
    // With the tab layout, the first part of a two-part index picks the element and the second
    // picks the column. The current index is the element, 1.
    tabs->layout = TabColumns;
    Assign(tabs, 1, "x\ty\tz");

    struct Row {
        const char* label;
        int32_t number;
        int32_t index;
        const char* want;
        int32_t current;
    } const rows[] = {
        {"first 7, second 1: flat 12", 2, TwoPartIndex(7, 1), "12", 12},
        {"plain index: the flat position", 2, 17, "17", 17},
        {"column 2", 3, TwoPartIndex(1, 2), "z", 1},
        {"column 0", 3, TwoPartIndex(1, 0), "x", 1},
        {"plain index: the whole element", 3, 1, "x\ty\tz", 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(Text(ReadElement(r.number, r.index)), r.want);
        // Every read becomes the temporary at TempIndex.
        EXPECT_EQ(Text(TempRing[TempIndex]), r.want) << "the read is the current temporary";
        EXPECT_EQ(CurrentArray, r.number);
        EXPECT_EQ(CurrentIndex, r.current);
    }
    // A plain read copies nothing: the temporary is the element's own text.
    EXPECT_EQ(ReadElement(2, 5).text, Elements(grid)[5].text);
    // The temporary's origin points at the element itself, which is what a later element-form
    // build writes through.
    EXPECT_EQ(TempOrigin[TempIndex], &Elements(grid)[5]);
}

TEST(ReadElement, IndicesOutsideTheArrayAreFatal) {
    struct Row {
        const char* label;
        int32_t layout;
        int32_t index;
    } const rows[] = {
        {"flat 6 + 3 x 5 = 21 of 20", 5, TwoPartIndex(6, 3)},
        {"two-part index without layout", 0, TwoPartIndex(1, 0)},
        {"plain index past 2^23 is not cut to 1", TabColumns, (1 << 23) + 1},
        {"one past the last", 0, 20},
        {"below -1", 0, -2},
    };
    // Each array is made with size 19, so it has 20 elements. 6 + 3 * 5 = 21 is past them, and
    // layout 0 refuses any two-part index. A plain index above 2^23 must not be masked down to 1.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EXIT(
            {
                CurrentLine = 88;
                ArrayHeader* array = CreateArray(4, 19, nullptr);
                array->layout = r.layout;
                ReadElement(4, r.index);
            },
            testing::ExitedWithCode(kCountTooHigh), "Line 88: Count too high");
    }
}

TEST(ReadElement, TheNameAtIndexMinusOneIsNoElement) {
    CreateArray(1, 1000, "Files$");
    const StrDesc name = ReadElement(1, -1);
    EXPECT_STREQ(name.text, "Files$");
    EXPECT_EQ(name.length, 0);
    EXPECT_EQ(CurrentIndex, -1);
    // Size 1000 makes index 1000 valid, and 1001 must fail below.
    ReadElement(1, 1000);  // the 1,001st element exists
    // The element form after a name read would write over the array's header.
    EXPECT_EXIT(
        {
            ReadElement(1, -1);
            static const char kText[] = "over the header";
            StrBuild(0x80000001, {Addr(kText)});
        },
        testing::ExitedWithCode(kCountTooHigh), "Count too high");
    EXPECT_EXIT(ReadElement(1, 1001), testing::ExitedWithCode(kCountTooHigh), "Count too high");
}

TEST(ReadElement, ArraysNeverCreatedOrErased) {
    // The list box may ask before any search found a file: nothing to show, nothing to read.
    const StrDesc none = ReadElement(1, -1);
    EXPECT_EQ(none.text, EmptyString());
    EXPECT_EQ(none.length, 0);
    // A read from an array never created has no origin, so nothing can be assigned back through
    // it.
    EXPECT_EQ(TempOrigin[TempIndex], nullptr);
    // An element of an array never created gives Count too high. An erased array gives Array was
    // erased, exit code 249.
    EXPECT_EXIT(ReadElement(1, 0), testing::ExitedWithCode(kCountTooHigh), "Count too high");
    EXPECT_EXIT(
        {
            CurrentLine = 12;
            CreateArray(5, 3, nullptr);
            EraseArray(5);
            ReadElement(5, 0);
        },
        testing::ExitedWithCode(kErased), "Line 12: Array was erased");
}

TEST(ReadElement, NeverAssignedElementsHaveNoColumns) {
    ArrayHeader* array = CreateArray(6, 3, nullptr);
    // TabColumns - 1 selects comma columns, as in the column assignment rows below.
    array->layout = TabColumns - 1;
    Assign(array, 0, "keep,this");
    // This read leaves "this", column 1 of element 0, in ColumnBuffer.
    ReadElement(6, TwoPartIndex(0, 1));
    // Elements never assigned read as the empty string under a plain or a two-part index, and they
    // do not touch ColumnBuffer.
    for (int32_t index : {2, TwoPartIndex(2, 0), TwoPartIndex(2, 3)}) {
        const StrDesc read = ReadElement(6, index);
        EXPECT_EQ(read.text, EmptyString());
        EXPECT_EQ(read.length, 0);
    }
    EXPECT_EQ(ColumnBuffer.length, 4);
    EXPECT_STREQ(ColumnBuffer.text, "this") << "left as the last column read";
}

TEST(ReadElement, AColumnLongerThanTheBufferIsCutToIt) {
    ArrayHeader* array = CreateArray(6, 0, nullptr);
    array->layout = TabColumns;
    const std::string longColumn(5000, 'w');
    Assign(array, 0, "a\t" + longColumn + "\tz");
    const StrDesc read = ReadElement(6, TwoPartIndex(0, 1));
    // The 5000-byte column is cut to the buffer size less one, leaving room for the terminator.
    EXPECT_EQ(read.length, static_cast<int32_t>(kColumnBufferSize - 1));
    EXPECT_EQ(read.text[read.length], '\0');
    EXPECT_EQ(Text(read), longColumn.substr(0, kColumnBufferSize - 1));
    // The cut affects only the long column, and the column after it is still found.
    EXPECT_EQ(Text(ReadElement(6, TwoPartIndex(0, 2))), "z");
}

// The element form must not write through an origin whose array is gone: erased, or erased and
// created again (in the plain build the new header takes the old one's address).
TEST(ReadElement, OriginsDoNotOutliveTheirArray) {
    // Both the erased array and the array created again must make the element-form build exit.
    for (bool recreate : {false, true}) {
        SCOPED_TRACE(recreate ? "created again" : "erased");
        EXPECT_EXIT(
            {
                CreateArray(7, 3, nullptr);
                ReadElement(7, 2);
                EraseArray(7);
                if (recreate) CreateArray(7, 3, nullptr);
                static const char kText[] = "stale";
                StrBuild(0x80000001, {Addr(kText)});
            },
            testing::ExitedWithCode(kCountTooHigh), "Count too high");
    }
}

TEST(CopyFixedElement, CopiesOneElementWithinTheBound) {
    CreateFixedArray(8, 4, 3);
    auto* data = reinterpret_cast<char*>(ArrayTable[8]);
    std::memcpy(data + 4, "abcd", 4);
    // This copies element 1 into element 2, so bytes 4 to 11 both hold "abcd".
    CopyFixedElement(1, 2, 8);
    EXPECT_EQ(std::string(data, 12), std::string("\0\0\0\0abcdabcd", 12));
    // Index 3 and index -1, on either side of the copy, must exit as Count too high.
    for (auto [from, to] : {std::pair{3, 0}, std::pair{0, 3}, std::pair{-1, 0}}) {
        EXPECT_EXIT(CopyFixedElement(from, to, 8), testing::ExitedWithCode(kCountTooHigh),
                    "Count too high");
    }
}

TEST(ColumnAssignment, ReplacesOneColumnInPlace) {
    struct Row {
        const char* label;
        int32_t layout;
        const char* element;  // nullptr: never assigned
        uint32_t column;
        const char* value;
        const char* want;
    } const rows[] = {
        {"tab middle", TabColumns, "a\tb\tc", 1, "BEE", "a\tBEE\tc"},
        {"tab first", TabColumns, "a\tb\tc", 0, "", "\tb\tc"},
        {"tab past the last", TabColumns, "a\tb", 3, "d", "a\tb\t\td"},
        {"comma inside quotes", TabColumns - 1, "a,\"b,c\",d", 1, "x,y", "a,\"x,y\",d"},
        {"comma last", TabColumns - 1, "a,b", 1, "long value", "a,long value"},
        {"never assigned", TabColumns - 1, nullptr, 2, "z", ",,z"},
        {"everything removed", TabColumns, "only", 0, "", ""},
    };
    // Column assignment rewrites the element in place. Past the last column it pads with empty
    // columns, so column 3 of "a\tb" becomes "a\tb\t\td". An element never assigned starts empty,
    // so column 2 gives ",,z".
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        ArrayHeader* array = CreateArray(9, 1, nullptr);
        array->layout = r.layout;
        if (r.element != nullptr) Assign(array, 1, r.element);
        ReadElement(9, TwoPartIndex(1, r.column));
        // kBuildColumn writes the built text into the column last read, not over the whole
        // element.
        StrBuild(kBuildHeap | kBuildColumn | 1, {Addr(r.value)});
        const StrDesc& element = Elements(array)[1];
        EXPECT_EQ(std::string(element.text, Magnitude(element.length)), r.want);
        // The rebuilt element must stay null-terminated.
        EXPECT_EQ(element.text[Magnitude(element.length)], '\0');
    }
}

// The assignment needs the last read to be a column of this same element, and the element must be
// unchanged since that read. A plain read fails. So does a column read followed by a temporary for
// another element, and so does a column read followed by a change to the element. Each case exits
// as Count too high.
TEST(ColumnAssignment, NeedsAColumnReadOfThatElementAsItStillIs) {
    const auto assignAfter = [](auto&& between) {
        CurrentLine = 5;
        ArrayHeader* array = CreateArray(9, 1, nullptr);
        array->layout = TabColumns;
        Assign(array, 0, "a\tb");
        Assign(array, 1, "c\td");
        between(array);
        static const char kText[] = "x";
        StrBuild(kBuildHeap | kBuildColumn | 1, {Addr(kText)});
    };
    EXPECT_EXIT(assignAfter([](ArrayHeader*) { ReadElement(9, 1); }),
                testing::ExitedWithCode(kCountTooHigh), "Line 5: Count too high")
        << "a plain read";
    EXPECT_EXIT(assignAfter([](ArrayHeader*) {
                    ReadElement(9, TwoPartIndex(0, 1));
                    ReadElement(9, 1);
                    testing_support::MakeTemp("");
                    TempStep(-1);
                }),
                testing::ExitedWithCode(kCountTooHigh), "Count too high")
        << "a column of another element";
    EXPECT_EXIT(assignAfter([](ArrayHeader* array) {
                    ReadElement(9, TwoPartIndex(0, 1));
                    Assign(array, 0, "changed\tsince");
                }),
                testing::ExitedWithCode(kCountTooHigh), "Count too high")
        << "the element changed since its column was cut";
}

}  // namespace
}  // namespace corvalite
