// The program's string table: loads by identifier into buffers of any size, and their errors.
#include "platform/kernel/resources.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/kernel/error.hpp"
#include "platform/kernel/process.hpp"

namespace win {
namespace {

// Two entries share identifier 11 so the test can show which one a load finds, and 12 maps to an
// empty string that loads as missing.
const StringResource kTable[] = {
    {10, u"abc\u00fc"},  // u umlaut: one byte in code page 1252
    {11, u"first"},
    {11, u"second"},
    {12, u""},
};

// Only its address is used, as an HINSTANCE that names no module.
int otherModule;

TEST(LoadString, CopiesCutsAndTerminatesByTheBufferSize) {
    SetStringTable(kTable, std::size(kTable));
    // Each row is loaded once through LoadStringA and once through LoadStringW with the same
    // buffer size, expecting the same count and last error from both.
    struct Row {
        const char* label;
        HINSTANCE module;
        UINT id;
        int bufferMax;
        std::string want;  // 8-bit; the 16-bit load gives the same characters
        DWORD error;       // when nothing is copied
    } const rows[] = {
        {"whole", nullptr, 10, 16, "abc\xfc", ERROR_SUCCESS},
        {"the program's own module", GetModuleHandleA(nullptr), 10, 16, "abc\xfc", ERROR_SUCCESS},
        {"exactly fits", nullptr, 10, 5, "abc\xfc", ERROR_SUCCESS},
        {"cut to the buffer less one", nullptr, 10, 3, "ab", ERROR_SUCCESS},
        {"room for the terminator only", nullptr, 10, 1, "", ERROR_SUCCESS},
        {"the first of two entries", nullptr, 11, 16, "first", ERROR_SUCCESS},
        {"an empty string is none", nullptr, 12, 16, "", ERROR_RESOURCE_NAME_NOT_FOUND},
        {"missing", nullptr, 13, 16, "", ERROR_RESOURCE_NAME_NOT_FOUND},
        {"no buffer size", nullptr, 10, 0, "", ERROR_INVALID_PARAMETER},
        {"another module", &otherModule, 10, 16, "", ERROR_INVALID_HANDLE},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        char narrow[16];
        WCHAR wide[16];
        // Both buffers start filled with 'x' so the checks can tell written characters, the
        // terminator included, from untouched ones.
        std::fill(std::begin(narrow), std::end(narrow), 'x');
        std::fill(std::begin(wide), std::end(wide), u'x');
        SetLastError(ERROR_SUCCESS);
        // bufferMax counts characters including the terminator: with 5 the four characters of
        // entry 10 fit, with 3 only ab is copied, and with 1 only the terminator.
        EXPECT_EQ(LoadStringA(r.module, r.id, narrow, r.bufferMax), int(r.want.size()));
        EXPECT_EQ(GetLastError(), r.error);
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(LoadStringW(r.module, r.id, wide, r.bufferMax), int(r.want.size()));
        EXPECT_EQ(GetLastError(), r.error);
        if (r.bufferMax < 1) {
            EXPECT_EQ(narrow[0], 'x') << "nothing is written";
            continue;
        }
        EXPECT_EQ(std::string(narrow), r.want);
        for (size_t i = 0; i <= r.want.size(); ++i)
            EXPECT_EQ(wide[i], i < r.want.size() ? char16_t(uint8_t(r.want[i])) : u'\0');
    }
    // A null buffer is refused even with a valid size.
    EXPECT_EQ(LoadStringA(nullptr, 10, nullptr, 16), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(LoadString, AProgramWithoutATableHasNoStringType) {
    char buffer[8] = "x";
    EXPECT_EQ(LoadStringA(nullptr, 1, buffer, 8), 0);
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_TYPE_NOT_FOUND);
    // Even with no table, the 8-bit load writes a terminator into the buffer it was given.
    EXPECT_EQ(buffer[0], '\0');
    SetStringTable(kTable, std::size(kTable));
    SetStringTable(kTable, 0);
    EXPECT_EQ(LoadStringA(nullptr, 10, buffer, 8), 0) << "count 0 removes the table";
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_TYPE_NOT_FOUND);
}

}  // namespace
}  // namespace win
