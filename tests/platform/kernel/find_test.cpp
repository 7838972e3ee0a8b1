/*
 * Tests wildcard matching and directory enumeration. MatchesMask is checked row by row against
 * Windows mask rules (case folding, '?' that may take nothing, trailing dots) and for time that
 * grows with mask length. FindFirstFileA, FindNextFileA and FindClose are driven through the Found
 * helper over a fixed set of files. The enumeration tests check result order, directory parts with
 * either separator, entry data, failure codes and handles that stay invalid after close.
 */
#include "platform/kernel/find.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <time.h>

#include <string>
#include <vector>

#include "platform/kernel/error.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using namespace win;
using testing_support::TempDir;

// MatchesMask takes the name first and the mask second.
TEST(MatchesMask, WindowsWildcardRules) {
    const struct {
        const char* mask;
        const char* name;
        bool matches;
    } rows[] = {
        {"*.as?", "x.as", true},
        {"*.as?", "X.ASM", true},
        {"*.as?", "x.asmx", false},
        {"*.as?", "x.y.asc", true},
        {"*.as?", "xas", false},
        {"a?c", "abc", true},
        {"a?c", "a.c", false},
        {"a?c", "ac", false},
        {"a??", "a", true},          // ? takes nothing at the end of the name
        {"a??.txt", "a.txt", true},  // ...or at a dot
        {"x.*", "x", true},
        {"x.*", "x.", true},
        {"x.*", "x.y.z", true},
        {"x.*", "xy", false},
        {"*.?", "abc", true},
        {"*.?", "a.b", true},
        {"*.?", "a.bc", false},
        {"*.*", "noextension", true},
        {"*.*", "a.b.c", true},
        {"*.*", ".", true},
        {"*", "..", true},
        {"*.", "README", true},
        {"*.", "read.me", false},
        {"*.", "trailing.", true},
        {"abc.", "abc", true},
        {"*.txt", ".", false},
        {"*.txt", "a.txt.bak", false},
        {"*.txt", "a.bak.txt", true},
        {"*a*b*", "xxaxxbxx", true},
        {"*a*b*", "xxbxxaxx", false},
        {"FILE.TXT", "file.txt", true},
        {"file.txt", "file.txtx", false},
        {"\xE9t\xE9", "\xC9T\xC9", true},  // accented letters fold in the 8-bit page
        {"\xFF", "\x9F", true},
        {"\xD7", "\xF7", false},  // × and ÷ are not a case pair
        {"", "a", false},
        {"*", "", true},
        {"**.?", "a.bc", false},  // a run of stars is one star
        {"a**b", "ab", true},
        // A mask ending in dots: names without an extension, their own trailing dots aside.
        {"*.?.", "abc", true},
        {"*.?.", "a.b", false},
        {"x..", "x", true},
        {"a.*.", "a.b", false},
        {"a.*.", "a", true},
        {"*.", "a.b.", true},
        {"a.b.", "a.b.", true},
        {"?.", ".", false},
        {"?.", "..", false},
        {"*...", ".", true},
        {"*...", "..", true},
        {"..", "..", true},  // dots alone are the dot entry's name
        {"..", ".", false},
        {".", "", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.mask) + " vs " + r.name);
        EXPECT_EQ(MatchesMask(r.name, r.mask), r.matches);
    }
}

// Measures CPU time of this thread only, so time spent waiting or descheduled is not charged to
// the match.
double ThreadSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Repeats piece and then cuts to exactly characters: Repeat("ab.", 255) is 85 whole copies, and
// Repeat("*a", 100000) is 50000 pairs.
std::string Repeat(const std::string& piece, size_t characters) {
    std::string text;
    while (text.size() < characters) text += piece;
    text.resize(characters);
    return text;
}

// Compiling and matching take time in proportion to the mask: a mask of 100,000 characters
// against a name of the longest length a directory holds, well under a second each.
TEST(MatchesMask, LongMasksTakeTimeInProportion) {
    // 255 characters with a dot every third one, so masks can interact with many dot positions.
    const std::string longest = Repeat("ab.", 255);
    const struct {
        const char* label;
        std::string mask;
        std::string name;
        bool matches;
    } rows[] = {
        {"stars", std::string(100000, '*'), longest, true},
        {"stars before a dot", std::string(99999, '*') + ".", "abc", true},
        {"star and letter", Repeat("*a", 100000), std::string(255, 'a'), false},
        {"star and letter, matched", Repeat("*a", 200) + "*", std::string(255, 'a'), true},
        {"question marks", std::string(100000, '?'), longest, false},
        {"question mark and star", Repeat("?*", 100000), longest, true},
        {"dots and stars", Repeat("*.", 100000) + "x", longest, false},
    };
    // Each row is timed on its own and must finish in under 0.1 s of thread CPU time.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        const double start = ThreadSeconds();
        EXPECT_EQ(MatchesMask(r.name.c_str(), r.mask.c_str()), r.matches);
        const double seconds = ThreadSeconds() - start;
        EXPECT_LT(seconds, 0.1);
    }
}

// Returns every name of one search in the order the search yields it, or an empty list if
// FindFirstFileA fails.
std::vector<std::string> Found(const std::string& pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA data;
    HANDLE search = FindFirstFileA(pattern.c_str(), &data);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        names.push_back(data.cFileName);
    } while (FindNextFileA(search, &data));
    // The loop may stop only because the entries ran out, and the handle must close cleanly.
    EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
    EXPECT_TRUE(FindClose(search));
    return names;
}

class FindFiles : public testing::Test {
protected:
    // Nine five-byte files, mixing case, an underscore, an 8-bit letter, a name without an
    // extension and a name containing '*'. There is also a subdirectory holding one file.
    void SetUp() override {
        for (const char* name : {"b.asm", "A.as", "c.asmx", "_under.as", "Zed.asc", "a.txt",
                                 "\xE9l\xE8ve.asm", "noext", "q*mark.as"}) {
            dir_.Write(name, "12345");
        }
        ::mkdir(dir_.File("sub").c_str(), 0755);
        dir_.Write("sub/inner.txt", "x");
    }
    TempDir dir_;
};

// "c.asmx" is left out because '?' takes at most one character after "as".
TEST_F(FindFiles, OrderDotsFirstThenUpperCasedOrdinal) {
    // '_' (0x5F) sorts after the letters once they are upper case; é after everything ASCII.
    EXPECT_EQ(Found(dir_.File("*.as?")),
              (std::vector<std::string>{"A.as", "b.asm", "q*mark.as", "Zed.asc", "_under.as",
                                        "\xE9l\xE8ve.asm"}));
    // With "*", the directory's own "." and ".." entries come first, and names are compared after
    // upper-casing.
    EXPECT_EQ(
        Found(dir_.File("*")),
        (std::vector<std::string>{".", "..", "A.as", "a.txt", "b.asm", "c.asmx", "noext",
                                  "q*mark.as", "sub", "Zed.asc", "_under.as", "\xE9l\xE8ve.asm"}));
    // "*." keeps only names without an extension, which here are the dot entries, the file noext
    // and the directory sub.
    EXPECT_EQ(Found(dir_.File("*.")), (std::vector<std::string>{".", "..", "noext", "sub"}));
}

TEST_F(FindFiles, DirectoryPartsAndExactNames) {
    // Entering the directory makes the relative patterns below resolve inside it.
    dir_.Enter();
    EXPECT_EQ(Found("sub/*.txt"), std::vector<std::string>{"inner.txt"});
    EXPECT_EQ(Found("sub\\*.txt"), std::vector<std::string>{"inner.txt"});
    EXPECT_EQ(Found(dir_.path() + "\\sub\\inner.*"), std::vector<std::string>{"inner.txt"});
    // The same six matches as the ordered "*.as?" search above.
    EXPECT_EQ(Found("*.as?").size(), 6u);
    EXPECT_EQ(Found("noext"), std::vector<std::string>{"noext"});
    EXPECT_EQ(Found("NOEXT"), std::vector<std::string>{"noext"});  // names match in any case
    EXPECT_EQ(Found("sub"), std::vector<std::string>{"sub"});
    // A name holding a wildcard is a mask: it finds itself among others it matches.
    EXPECT_EQ(Found("q*mark.as"), std::vector<std::string>{"q*mark.as"});
}

// "sub*" matches the directory alone, so the first entry is it and FindNextFileA has nothing more.
TEST_F(FindFiles, EntryDataDescribesTheFile) {
    WIN32_FIND_DATAA data;
    HANDLE search = FindFirstFileA(dir_.File("sub*").c_str(), &data);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    EXPECT_STREQ(data.cFileName, "sub");
    EXPECT_NE(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
    EXPECT_FALSE(FindNextFileA(search, &data));
    FindClose(search);

    search = FindFirstFileA(dir_.File("b.asm").c_str(), &data);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    EXPECT_EQ(data.nFileSizeLow, 5u);
    EXPECT_EQ(data.nFileSizeHigh, 0u);
    EXPECT_EQ(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
    // The write time must be filled in, not left zero.
    EXPECT_NE(data.ftLastWriteTime.dwHighDateTime, 0u);
    // No short name is reported, so the field is empty.
    EXPECT_STREQ(data.cAlternateFileName, "");
    FindClose(search);
}

TEST_F(FindFiles, FailuresAndHandles) {
    WIN32_FIND_DATAA data;
    // 128 is a marker; the check after the loop shows that failed searches do not write into the
    // record.
    data.dwFileAttributes = 128;
    const struct {
        std::string pattern;
        DWORD error;
    } rows[] = {
        {dir_.File("*.none"), ERROR_FILE_NOT_FOUND},
        {dir_.File("missing"), ERROR_FILE_NOT_FOUND},
        {dir_.File("nodir/*"), ERROR_PATH_NOT_FOUND},
        {dir_.File("sub/"), ERROR_FILE_NOT_FOUND},
        {"", ERROR_FILE_NOT_FOUND},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.pattern);
        // A missing directory reports ERROR_PATH_NOT_FOUND, while a pattern ending in '/', an
        // empty pattern or no match reports ERROR_FILE_NOT_FOUND.
        EXPECT_EQ(FindFirstFileA(r.pattern.c_str(), &data), INVALID_HANDLE_VALUE);
        EXPECT_EQ(GetLastError(), r.error);
    }
    EXPECT_EQ(data.dwFileAttributes, 128u);  // a failed search leaves the record alone

    HANDLE search = FindFirstFileA(dir_.File("*").c_str(), &data);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(FindClose(search));
    // A second close, and any later FindNextFileA on the closed handle, must fail instead of
    // acting on freed state.
    EXPECT_FALSE(FindClose(search));
    EXPECT_FALSE(FindNextFileA(search, &data));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    // A null handle is refused.
    EXPECT_FALSE(FindClose(nullptr));
}

// A mask ending in dots lists the names without an extension, the dot entries among them.
TEST(FindTrailingDots, ListNamesWithoutAnExtension) {
    TempDir dir;
    for (const char* name : {"abc", "x", "a.b", "a", "x.y.z"}) dir.Write(name, "");
    const struct {
        const char* mask;
        std::vector<std::string> found;
    } rows[] = {
        {"*.", {".", "..", "a", "abc", "x"}},
        {"*.?.", {".", "..", "a", "abc", "x"}},
        {"*...", {".", "..", "a", "abc", "x"}},
        {"x..", {"x"}},
        {"a.*.", {"a"}},
        {"?.", {"a", "x"}},
        {"*.*.", {".", "..", "a", "abc", "x"}},
    };
    // Each row's list is already in the search's order: dot entries first, then names compared
    // after upper-casing.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.mask);
        EXPECT_EQ(Found(dir.File(r.mask)), r.found);
    }
}

// A search started after a FindClose may live where the closed one did.
TEST_F(FindFiles, AClosedSearchStaysClosedAfterANewOne) {
    WIN32_FIND_DATAA data;
    HANDLE closed = FindFirstFileA(dir_.File("*").c_str(), &data);
    ASSERT_NE(closed, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(FindClose(closed));
    // The fresh search may reuse the closed one's memory, so equal handle values are ruled out
    // first.
    HANDLE fresh = FindFirstFileA(dir_.File("*.as?").c_str(), &data);
    ASSERT_NE(fresh, INVALID_HANDLE_VALUE);
    EXPECT_NE(fresh, closed);
    EXPECT_FALSE(FindNextFileA(closed, &data));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_FALSE(FindClose(closed));
    // The new search lost no entry to the stale calls.
    std::vector<std::string> rest;
    while (FindNextFileA(fresh, &data)) rest.push_back(data.cFileName);
    // FindFirstFileA already returned one of the six "*.as?" matches, so five remain for
    // FindNextFileA.
    EXPECT_EQ(rest.size(), 5u);
    EXPECT_TRUE(FindClose(fresh));
}

// Only the first name is checked, so the root must list at least one entry and that entry must not
// be ".".
TEST(FindRoot, HasNoDotEntries) {
    std::vector<std::string> names = Found("/*");
    ASSERT_FALSE(names.empty());
    EXPECT_NE(names[0], ".");
}

}  // namespace
