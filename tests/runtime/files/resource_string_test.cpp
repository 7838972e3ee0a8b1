// Resource strings: 8-bit and 16-bit text from a string table the test carries, the cut at 4095
// characters, and the box for a string the program does not hold.
#include "runtime/files/resource_string.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "platform/kernel/resources.hpp"
#include "platform/ui/backend.hpp"
#include "platform/ui/headless/message_boxes.hpp"
#include "runtime/strings/temporaries.hpp"
#include "tests/support/operands.hpp"

namespace corvalite {
namespace {

// Longer than the 4095-character cut, so entry 3 shows the truncation in both widths.
const std::u16string kLong(5000, u'L');
// A negative identifier asks for the 16-bit text of the same entry (-2 reads entry 2). Entry 7 is
// empty, and the lookup treats it as a string that is absent.
const win::StringResource kTable[] = {
    {1, u"Open file"},
    {2, u"\u20ac 5 \u03b1\u00e9"},  // the euro sign and e acute are in the code page, alpha is not
    {3, kLong},
    {7, u""},
};

// The bytes of a 16-bit text as it lies in memory.
std::string Bytes(std::u16string_view text) {
    // Each char16_t takes two bytes, so this gives the platform's own byte order, which is what
    // the 16-bit results hold.
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2);
}

// Reads the current temporary by its length, not by its terminator, so missing or extra zero bytes
// are checked separately.
std::string_view Current() {
    const StrDesc& entry = TempRing[TempIndex];
    return {entry.text, static_cast<size_t>(entry.length)};
}

TEST(ResStringStr, EightAndSixteenBitTextCutAt4095Characters) {
    struct Row {
        const char* label;
        int32_t id;
        std::string want;
        // This is 1 for 8-bit text and 2 for 16-bit text, where the terminator is one zero
        // character.
        int zeros;  // terminating zero bytes after the text
    } const rows[] = {
        {"8-bit", 1, "Open file", 1},
        {"8-bit in code page 1252", 2, "\x80 5 ?\xe9", 1},
        {"16-bit", -2, Bytes(u"\u20ac 5 \u03b1\u00e9"), 2},
        {"8-bit cut", 3, std::string(4095, 'L'), 1},
        {"16-bit cut", -3, Bytes(std::u16string(4095, u'L')), 2},
    };
    win::SetStringTable(kTable, std::size(kTable));
    // No answers are scripted, because none of these rows may show a box (checked after the loop).
    win::headless::ScriptMessageBoxes();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        // An earlier temporary makes sure the result must take a fresh ring slot at the free
        // position rather than reuse one.
        testing_support::MakeTemp("earlier");
        char* const free = ScratchNext();
        const int32_t index = TempIndex;
        char* got = ResStringStr(r.id);
        EXPECT_EQ(got, free);
        // The ring index moves on by one and wraps after 15: for example, 15 becomes 1 and 3
        // becomes 4.
        EXPECT_EQ(TempIndex, index % 15 + 1) << "a new current temporary";
        EXPECT_EQ(TempRing[TempIndex].text, got);
        EXPECT_EQ(Current(), r.want);
        for (int z = 0; z < r.zeros; ++z) EXPECT_EQ(got[r.want.size() + z], '\0');
    }
    EXPECT_TRUE(win::headless::ShownMessageBoxes().empty());
}

TEST(ResStringStr, AStringTheProgramLacksIsEmptyAfterOneBox) {
    struct Row {
        const char* label;
        bool table;
        int32_t id;
        const char* box;
    } const rows[] = {
        {"no such identifier", true, 99,
         "The specified resource name cannot be found in the image file.\r\n"},
        {"16-bit, no such identifier", true, -99,
         "The specified resource name cannot be found in the image file.\r\n"},
        {"an empty string", true, 7,
         "The specified resource name cannot be found in the image file.\r\n"},
        {"beyond 16-bit identifiers", true, 65536 + 1,
         "The specified resource name cannot be found in the image file.\r\n"},
        {"the smallest identifier", true, INT32_MIN,
         "The specified resource name cannot be found in the image file.\r\n"},
        {"no table at all", false, 1,
         "The specified resource type cannot be found in the image file.\r\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        // A count of 0 leaves no table at all, which gives the "resource type" message instead of
        // the "resource name" one.
        win::SetStringTable(kTable, r.table ? std::size(kTable) : 0);
        // One OK answer is scripted, for the single box each row expects.
        win::headless::ScriptMessageBoxes({win::IDOK});
        testing_support::MakeTemp("earlier text");
        char* got = ResStringStr(r.id);
        EXPECT_EQ(TempRing[TempIndex].text, got);
        EXPECT_EQ(TempRing[TempIndex].length, 0);
        EXPECT_EQ(got[0], '\0');
        // Two zero bytes make the empty result read as empty whether it is taken as 8-bit or
        // 16-bit text.
        EXPECT_EQ(got[1], '\0') << "terminated for 16-bit text too";
        const auto& boxes = win::headless::ShownMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, r.box);
        EXPECT_EQ(boxes[0].caption, "GetLastError:\r\n#");
    }
}

// While the box is up, other messages run and may produce temporaries of their own.
class ProducingBackend final : public win::ui::DisplayBackend {
public:
    // The temporary made here moves the free position while the lookup is still waiting on the
    // box.
    int ShowMessageBox(win::HWND, const char*, const char*, win::UINT) override {
        testing_support::MakeTemp("written while the box was up");
        return win::IDOK;
    }
};

TEST(ResStringStr, TheEmptyTextStandsWhereTheFreePositionIsAfterTheBox) {
    static ProducingBackend backend;
    // The backend is static so the pointer stays valid while installed. It is cleared again right
    // after the call, so later tests never reach it.
    win::ui::SetBackend(&backend);
    // No table set here holds 5, so the box comes up during the call.
    char* got = ResStringStr(5);
    win::ui::SetBackend(nullptr);
    EXPECT_EQ(TempRing[TempIndex].text, got);
    EXPECT_EQ(TempRing[TempIndex].length, 0);
    EXPECT_EQ(got[0], '\0');
}

}  // namespace
}  // namespace corvalite
