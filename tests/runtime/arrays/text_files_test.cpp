// Text files and arrays: the line rules of Recall, its sources and targets, column layouts and
// the count variable, short reads; Store's pieces, counts, targets and failed writes; and the
// vector line scan against its byte-by-byte twin.
#include "runtime/arrays/text_files.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/ui/headless/message_boxes.hpp"
#include "runtime/arrays/array_table.hpp"
#include "runtime/arrays/element.hpp"
#include "runtime/arrays/text_lines.hpp"
#include "runtime/core/heap.hpp"
#include "runtime/files/file_slots.hpp"
#include "runtime/strings/temporaries.hpp"
#include "tests/support/arrays.hpp"
#include "tests/support/temp_dir.hpp"

namespace corvalite {
namespace {

using testing_support::ArrayTexts;
using testing_support::ReadWholeFile;
using testing_support::TempDir;
using Texts = std::vector<std::string>;

// Recall and Store take, in the same argument, either a file slot number or, as here, the address
// of a file name. The pointer stays good only while path lives.
uintptr_t Name(const std::string& path) {
    return reinterpret_cast<uintptr_t>(path.c_str());
}

TEST(Recall, CutsLinesAtCrLfOnly) {
    struct Row {
        const char* label;
        std::string contents;
        Texts want;
    } const rows[] = {
        {"two lines", "a\r\nb", {"a", "b"}},
        {"ending with CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"empty file", "", {""}},
        {"only CR LF", "\r\n", {""}},
        {"line feeds alone are text", "a\nb\nc", {"a\nb\nc"}},
        {"a line feed at the end is text", "a\r\nb\n", {"a", "b\n"}},
        {"CR CR LF", "a\r\r\n", {"a\r"}},
        {"empty lines between", "\r\n\r\nx\r\n\r\n", {"", "", "x", ""}},
        {"a zero byte stays in its line",
         std::string("a\0b\r\nc", 6),
         {std::string("a\0b", 3), "c"}},
        {"a pair across a 32-byte group",
         std::string(31, 'x') + "\r\n" + "y",
         {std::string(31, 'x'), "y"}},
    };
    // Only CR LF ends a line, so a lone LF or CR stays in the text. A final CR LF ends the last
    // line without starting an empty one, and an empty file still gives one empty line.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        TempDir dir;
        const std::string path = dir.Write("lines.txt", r.contents);
        // Starts at -1 so the check below shows that Recall wrote the line count through the
        // address passed as its last argument.
        int32_t counted = -1;
        const RecallResult result =
            Recall(Name(path), 3, "L$", reinterpret_cast<intptr_t>(&counted));
        EXPECT_EQ(result.lines, static_cast<int32_t>(r.want.size()));
        // size is the file's byte count, not the total of the lines.
        EXPECT_EQ(result.size, r.contents.size());
        EXPECT_EQ(counted, result.lines);
        EXPECT_EQ(ArrayTexts(3), r.want);
        auto* header = reinterpret_cast<ArrayHeader*>(ArrayTable[3]);
        EXPECT_STREQ(header->name, "L$");
        // Bit 0 of textBlock is masked out before the 16-byte alignment is checked.
        EXPECT_EQ((header->textBlock & ~uintptr_t{1}) % 16, 0u) << "the text area is aligned";
        for (int32_t i = 0; i < header->count; ++i) {
            const StrDesc& line = Elements(header)[i];
            // These lines store a length of zero or below. Magnitude turns it into the byte count
            // used to find the line's terminating zero.
            EXPECT_LE(line.length, 0) << "lines are borrowed from the text block";
            EXPECT_EQ(line.text[Magnitude(line.length)], '\0') << "and end with a zero in place";
        }
        // Entry 0 of the table holds kArrayErased after each Recall.
        EXPECT_EQ(ArrayTable[0], kArrayErased);
    }
}

TEST(Recall, ColumnLayoutsAndSlots) {
    TempDir dir;
    const std::string path = dir.Write("cols.txt", "a\tb,c\r\nx,\"y,z\"\r\n");
    // With TabColumns the line is split at tabs only, so b,c stays one field, at row 0, column 1.
    Recall(Name(path), 2, nullptr, TabColumns);
    EXPECT_STREQ(ReadElement(2, TwoPartIndex(0, 1)).text, "b,c");
    // TabColumns - 1 splits at commas and takes a quoted field whole without its quotes, so row 1,
    // column 1 is y,z.
    Recall(Name(path), 2, nullptr, TabColumns - 1);
    EXPECT_STREQ(ReadElement(2, TwoPartIndex(1, 1)).text, "y,z");

    // From a slot: the slot is taken over; a slot read from before gives the rest of the file.
    ASSERT_NE(OpenRead(4, path.c_str(), 0), win::INVALID_HANDLE_VALUE);
    char skipped[8];
    // The seven bytes are exactly the first line (a, tab, b, comma, c, CR, LF), which leaves the
    // slot at the start of the second line.
    ASSERT_EQ(ReadBytes(4, skipped, 7), 7u);
    // Recall from a slot reads on from the slot's position: 16 - 7 = 9 bytes, which is one line.
    const RecallResult rest = Recall(4, 5, nullptr, 0);
    EXPECT_EQ(FileSlots[4], nullptr);
    EXPECT_EQ(rest.size, 16u) << "the whole file's size";
    EXPECT_EQ(ArrayTexts(5), (Texts{"x,\"y,z\""}));
    // Array 0 is erased at this point, so reading it exits with 249, message index 7.
    EXPECT_EXIT(ReadElement(0, 0), testing::ExitedWithCode(256 - 7), "Array was erased");
}

// Past 8 MiB the array takes room for every line the text could hold and is cut to its lines.
TEST(Recall, ALargeFileKeepsOnlyItsLines) {
    std::string contents;
    for (int i = 0; contents.size() < (9u << 20); ++i) {
        contents +=
            i % 10 == 0 ? std::string() : "Line " + std::to_string(i) + std::string(i % 97, 'x');
        contents += "\r\n";
    }
    // The last line has no CR LF, yet it still counts as a line, as texts.back() shows.
    contents += "last";
    TempDir dir;
    const std::string path = dir.Write("large.txt", contents);
    const RecallResult result = Recall(Name(path), 4, nullptr, 0);
    // The byte-by-byte count serves as the reference for the array's line count.
    EXPECT_EQ(static_cast<uint64_t>(result.lines),
              CountLinesScalar(contents.data(), contents.size()));
    auto* header = reinterpret_cast<ArrayHeader*>(ArrayTable[4]);
    ASSERT_EQ(header->count, result.lines);
    EXPECT_EQ(Elements(header)[result.lines].text, nullptr) << "a zeroed spare behind the last";
    const Texts texts = ArrayTexts(4);
    EXPECT_EQ(texts[0], "");
    EXPECT_EQ(texts[1], "Line 1x");
    EXPECT_EQ(texts.back(), "last");
}

TEST(Recall, SourcesThatGiveNoFileAreFatal) {
    // A missing file exits with 251 (index 5) and names the file between the message's lines. A
    // slot with no open file does the same, naming the slot number.
    EXPECT_EXIT(Recall(Name("/no/such/file"), 1, nullptr, 0), testing::ExitedWithCode(256 - 5),
                "Could not open\n/no/such/file\nfor Recall");
    EXPECT_EXIT(Recall(6, 1, nullptr, 0), testing::ExitedWithCode(256 - 5), "file slot 6");
}

TEST(Store, WritesEachElementAndCrLf) {
    TempDir dir;
    const std::string in = dir.Write("in.txt", "one\r\n\r\nthree\r\nno end");
    Recall(Name(in), 1, nullptr, 0);
    const std::string out = dir.File("out.txt");
    // Count -1 writes every element, each followed by CR LF, so the unterminated last line gains
    // one.
    Store(Name(out), 1, -1);
    EXPECT_EQ(ReadWholeFile(out), "one\r\n\r\nthree\r\nno end\r\n");
    EXPECT_EQ(ScratchNext(), Scratch) << "the scratch starts afresh";
    // Count 0 still writes one element and count 2 writes two, and each Store rewrites out.txt
    // from its start.
    Store(Name(out), 1, 0);
    EXPECT_EQ(ReadWholeFile(out), "one\r\n") << "count 0 writes the first element";
    Store(Name(out), 1, 2);
    EXPECT_EQ(ReadWholeFile(out), "one\r\n\r\n");

    // To a slot: the slot's file is taken over and closed.
    const std::string slotted = dir.File("slot.txt");
    // Slot 3 is opened for writing with mode 'O', and Store then writes into it.
    ASSERT_NE(OpenWrite(3, slotted.c_str(), 'O'), win::INVALID_HANDLE_VALUE);
    Store(3, 1, 1);
    EXPECT_EQ(FileSlots[3], nullptr);
    EXPECT_EQ(ReadWholeFile(slotted), "one\r\n");
}

// Elements around the flush point and past the whole buffer come out whole and in order.
TEST(Store, LargeElementsGoOutWhole) {
    const std::string hundredThousand(100000, 'h');
    const std::string beyond(700000, 'b');
    const std::string almost(639997, 'a');
    // Ten elements: two one-byte ones around six of 100000 bytes, then one of 700000 and one of
    // 639997. x and the six large ones with their CR LFs come to 600015 bytes before the
    // 700000-byte element.
    testing_support::MakeArray(
        2, {"x", hundredThousand.c_str(), hundredThousand.c_str(), hundredThousand.c_str(),
            hundredThousand.c_str(), hundredThousand.c_str(), hundredThousand.c_str(),
            beyond.c_str(), almost.c_str(), "y"});
    TempDir dir;
    const std::string out = dir.File("big.txt");
    Store(Name(out), 2, -1);
    std::string want = "x\r\n";
    for (int i = 0; i < 6; ++i) want += hundredThousand + "\r\n";
    want += beyond + "\r\n" + almost + "\r\ny\r\n";
    EXPECT_EQ(ReadWholeFile(out), want);
}

TEST(Store, RefusalsAndFailedWrites) {
    // An array made with count -1 is refused as count too high (250), an erased one exits with
    // 249, and a file that cannot be created exits with 252, index 4.
    EXPECT_EXIT(
        {
            CreateArray(2, -1, nullptr);
            Store(Name(std::string("/tmp/never-written")), 2, -1);
        },
        testing::ExitedWithCode(256 - 6), "Count too high");
    EXPECT_EXIT(
        {
            CreateArray(2, 3, nullptr);
            EraseArray(2);
            Store(Name(std::string("/tmp/never-written")), 2, -1);
        },
        testing::ExitedWithCode(256 - 7), "Array was erased");
    EXPECT_EXIT(
        {
            CreateArray(2, 0, nullptr);
            Store(Name(std::string("/no/such/dir/out")), 2, -1);
        },
        testing::ExitedWithCode(256 - 4), "Could not open\n/no/such/dir/out\nfor Store");

    // Two OK answers are queued for the boxes that the next two failing Stores show. These Stores
    // report the failure and return instead of exiting.
    win::headless::ScriptMessageBoxes({win::IDOK, win::IDOK});
    testing_support::MakeArray(2, {"lost"});
    // Writing to /dev/full fails; Store shows a box and returns.
    Store(Name(std::string("/dev/full")), 2, -1);
    ASSERT_EQ(win::headless::ShownMessageBoxes().size(), 1u) << "reported once";
    Store(7, 2, -1);  // a slot with no open file
    ASSERT_EQ(win::headless::ShownMessageBoxes().size(), 2u);
}

// The vector scan and its twin agree on random texts rich in CR and LF, of every length around
// the 32-byte groups, at every offset from a 16-byte boundary.
TEST(SplitLines, VectorScanMatchesTheByteScan) {
    std::mt19937 random(4);
    for (size_t offset = 0; offset < 16; ++offset) {
        for (size_t size = 0; size < 100; ++size) {
            SCOPED_TRACE(testing::Message() << "offset " << offset << ", size " << size);
            // Each text is followed by kLineScanTail zero bytes, the padding the scans are given
            // behind size.
            std::vector<char> vector(offset + size + kLineScanTail, '\0');
            for (size_t i = 0; i < size; ++i) vector[offset + i] = "\r\nab"[random() % 4];
            // Each scan gets its own copy because splitting writes into the text, and comparing
            // the buffers afterwards checks that both wrote the same bytes.
            std::vector<char> scalar = vector;
            char* const text = vector.data() + offset;
            char* const twin = scalar.data() + offset;
            const uint64_t count = CountLines(text, size);
            ASSERT_EQ(count, CountLinesScalar(twin, size));
            std::vector<StrDesc> a(count), b(count);
            ASSERT_EQ(SplitLines(text, size, a.data()), count);
            ASSERT_EQ(SplitLinesScalar(twin, size, b.data()), count);
            ASSERT_EQ(vector, scalar);
            for (uint64_t i = 0; i < count; ++i) {
                // Offsets from each buffer's start are compared, since the two buffers lie at
                // different addresses.
                ASSERT_EQ(a[i].text - text, b[i].text - twin);
                ASSERT_EQ(a[i].length, b[i].length);
            }
        }
    }
}

}  // namespace
}  // namespace corvalite
