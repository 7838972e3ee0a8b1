// The file search into Files$: the plain list with its caps and the directory part of the mask,
// and the filtered form's entries per delimiter, its caps and the files it reads as empty.
#include "runtime/arrays/file_search.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/arrays/array_table.hpp"
#include "runtime/files/file_slots.hpp"
#include "runtime/strings/search.hpp"
#include "tests/support/temp_dir.hpp"

namespace corvalite {
namespace {

using testing_support::TempDir;

// Files$ elements 0..count-1 as texts.
std::vector<std::string> Entries(int32_t count) {
    std::vector<std::string> entries;
    // ArrayTable keeps the header's address as an integer and the descriptors are read in place,
    // so count must not exceed the entries the last search wrote.
    const StrDesc* elements = Elements(reinterpret_cast<ArrayHeader*>(ArrayTable[kFilesArray]));
    for (int32_t i = 0; i < count; ++i) entries.emplace_back(elements[i].text, elements[i].length);
    return entries;
}

using Names = std::vector<std::string>;

TEST(FileSearch, ListsMatchingNamesInTheDirectoryOrder) {
    TempDir dir;
    dir.Write("b.asm", "");
    dir.Write("A.asc", "");
    dir.Write("c.txt", "");
    dir.Write("d.asmx", "");
    std::filesystem::create_directory(dir.File("e.asd"));
    dir.Enter();
    // The ? in the mask stands for exactly one character, so d.asmx and c.txt are left out, while
    // the directory e.asd is listed like a file: three names.
    const SearchCount found = FileSearch("*.as?");
    EXPECT_EQ(found.entries, 3);
    EXPECT_EQ(found.second, 0);
    EXPECT_EQ(Entries(3), (Names{"A.asc", "b.asm", "e.asd"}));
    EXPECT_STREQ(reinterpret_cast<ArrayHeader*>(ArrayTable[kFilesArray])->name, "Files$");
    // Files$ is made with 1001 elements even though three were filled: room for 1000 names plus
    // the element that stays empty behind them, as the 1500-file test shows.
    EXPECT_EQ(reinterpret_cast<ArrayHeader*>(ArrayTable[kFilesArray])->count, 1001);
    // The find handle is closed again once the listing ends.
    EXPECT_EQ(FindHandle, nullptr);
    // With a directory part: names alone.
    EXPECT_EQ(FileSearch((dir.path() + "/*.txt").c_str()).entries, 1);
    // The mask's directory part is not copied into the entry, so the element holds c.txt alone.
    EXPECT_EQ(Entries(1), (Names{"c.txt"}));
}

TEST(FileSearch, NoMatchLeavesFilesAsItWas) {
    TempDir dir;
    dir.Enter();
    const SearchCount none = FileSearch("*.as?");
    EXPECT_EQ(none.entries, 0);
    EXPECT_EQ(ArrayTable[kFilesArray], 0u) << "never created";
    for (int i = 0; i < 10; ++i) dir.Write("f" + std::to_string(i) + ".asm", "");
    ASSERT_EQ(FileSearch("*.as?").entries, 10);
    const uintptr_t listed = ArrayTable[kFilesArray];
    // A later search with no match neither frees nor rewrites Files$. The table keeps the same
    // header address, and the ten earlier names can still be read.
    EXPECT_EQ(FileSearch("*.none").entries, 0);
    EXPECT_EQ(ArrayTable[kFilesArray], listed);
    EXPECT_EQ(Entries(10)[9], "f9.asm");
}

TEST(FileSearch, StopsAtOneThousandEntries) {
    TempDir dir;
    // The names n10000 to n11499 all have the same length, so the expected 1000th entry is n10999,
    // the 1000th name written.
    for (int i = 0; i < 1500; ++i) dir.Write("n" + std::to_string(10000 + i), "");
    dir.Enter();
    EXPECT_EQ(FileSearch("n*").entries, 1000);
    EXPECT_EQ(Entries(1000)[999], "n10999");
    // Element 1000, the last of the 1001, keeps a null text because the cap leaves it unwritten.
    EXPECT_EQ(Elements(reinterpret_cast<ArrayHeader*>(ArrayTable[kFilesArray]))[1000].text,
              nullptr);
}

TEST(FilteredFileSearch, EntriesPerDelimiterAndFlag) {
    // 400 bytes in all, the first four of them being the search text, so the entry is cut at 256.
    const std::string lineOf400 = "find" + std::string(396, 'x');
    struct Row {
        const char* label;
        std::string contents;
        const char* text;
        // Either a kind of cut (kToLineEnd, kLineOfOccurrence) or the address of a delimiter text
        // cast to an integer, as in the ";" row.
        uintptr_t delimiter;
        // Either 0 or kWholeLine; the value 1 makes the match ignore case, as the "folded" row's
        // FIND shows.
        uint32_t flags;
        Names want;  // after the file entry; empty: the file is not listed
    } const rows[] = {
        {"twice on a line: one entry to the line's end",
         "a find b find c\r\nnext\r\n",
         "find",
         kToLineEnd,
         0,
         {"find b find c"}},
        {"one entry per line",
         "find 1\r\nno\r\nfind 2\r\n",
         "find",
         kToLineEnd,
         0,
         {"find 1", "find 2"}},
        {"the whole line, the first one",
         "a find b\r\nx\r\n",
         "find",
         kLineOfOccurrence,
         0,
         {"a find b"}},
        {"whole-line flag", "x\r\nab find\r\n", "find", kToLineEnd, kWholeLine, {"ab find"}},
        {"no CR LF behind the last line",
         "find\r\nfind at the end",
         "find",
         kToLineEnd,
         0,
         {"find"}},
        {"only a last line: not listed", "find at the end", "find", kToLineEnd, 0, {}},
        {"cut to 256 bytes", lineOf400 + "\r\n", "find", kToLineEnd, 0, {lineOf400.substr(0, 256)}},
        {"a zero byte ends the text",
         std::string("a\r\n\0find\r\n", 10),
         "find",
         kToLineEnd,
         0,
         {}},
        {"a delimiter text is part of the entry",
         "key=value; other=x;",
         "other",
         reinterpret_cast<uintptr_t>(";"),
         0,
         {"other=x;"}},
        {"folded", "a FIND b\r\n", "find", kToLineEnd, 1, {"FIND b"}},
        {"empty file", "", "find", kToLineEnd, 0, {}},
    };
    // A hit yields an entry only when a CR LF follows its line, so a file whose only hit sits on
    // the unterminated last line gets no file entry either. A zero byte ends the searched text,
    // and two hits on one line give a single entry.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        TempDir dir;
        dir.Write("one.txt", r.contents);
        const std::string mask = dir.path() + "/*.txt";
        // The filtered overload returns the entry count directly, file entries included.
        const int32_t count = FileSearch(mask.c_str(), r.text, r.delimiter, r.flags);
        if (r.want.empty()) {
            EXPECT_EQ(count, 0);
            continue;
        }
        // One entry names the file, then one follows per hit: the "one entry per line" row expects
        // 1 + 2 = 3.
        ASSERT_EQ(count, static_cast<int32_t>(r.want.size() + 1));
        // A file entry is a space, a tab and two spaces before the path, and here the path keeps
        // the mask's directory part.
        Names want = {" \t  " + dir.path() + "/one.txt"};
        want.insert(want.end(), r.want.begin(), r.want.end());
        EXPECT_EQ(Entries(count), want);
    }
}

// The limit is checked after occurrence entries only: a file entry written as the 1000th is
// followed by one occurrence in element 1000. A file with more hits stops at 1000.
TEST(FilteredFileSearch, WritesAtMostOneThousandAndOneEntries) {
    TempDir dir;
    const auto hits = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += "hit " + std::to_string(i) + "\r\n";
        return text;
    };
    dir.Write("a.txt", hits(998));
    dir.Write("b.txt", hits(5));
    dir.Write("c.txt", hits(1500));
    dir.Enter();
    // a.txt gives 1 + 998 = 999 entries (elements 0 to 998). b.txt's file entry becomes element
    // 999, the 1000th, and its first hit still lands in element 1000 before the cap is checked.
    // That makes 1001, and c.txt is never listed.
    EXPECT_EQ(FileSearch("*.txt", "hit", kToLineEnd, 0), 1001);
    const Names entries = Entries(1001);
    EXPECT_EQ(entries[999], " \t  b.txt");
    EXPECT_EQ(entries[1000], "hit 0");
    EXPECT_EQ(FileSlots[1], nullptr) << "slot 1 is left closed";
    // With c.txt alone, its file entry plus 999 hits reach 1000, so the last hit kept is hit 998.
    EXPECT_EQ(FileSearch("c.txt", "hit", kToLineEnd, 0), 1000);
    EXPECT_EQ(Entries(1000)[999], "hit 998");
}

// Files that cannot be read are searched as empty text, and nothing is read past a text's end
// or written past the path buffer.
TEST(FilteredFileSearch, UnreadableFilesLongPathsAndWideScans) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("sub.txt"));
    dir.Write("odd.txt", "abc");
    dir.Write("even.txt", "ab");
    dir.Write("hit.txt", "hit\r\n");
    dir.Enter();
    // The mask also takes sub.txt and the dot entries, but only hit.txt yields anything: its file
    // entry and one hit.
    EXPECT_EQ(FileSearch("*", "hit", kToLineEnd, 0), 2) << "directories and dot entries are empty";
    // kWide searches UTF-16 text. odd.txt has three bytes and even.txt two, and no file holds the
    // pair of wide characters.
    EXPECT_EQ(FileSearch("*.txt", reinterpret_cast<const char*>(u"zz"), kToLineEnd, kWide), 0);
    // A directory part that makes every path longer than 259 bytes.
    std::string longMask;
    while (longMask.size() < 300) longMask += "./";
    EXPECT_EQ(FileSearch((longMask + "*.txt").c_str(), "hit", kToLineEnd, 0), 0);
    // The plain listing stores names without the directory part, so sub.txt, odd.txt, even.txt and
    // hit.txt are all listed.
    EXPECT_EQ(FileSearch((longMask + "*.txt").c_str()).entries, 4) << "names alone still fit";
}

}  // namespace
}  // namespace corvalite
