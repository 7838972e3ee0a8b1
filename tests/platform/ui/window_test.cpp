#include "platform/ui/window.hpp"

#include <gtest/gtest.h>

#include "platform/kernel/error.hpp"

namespace {

using namespace win;

TEST(WindowText, EightAndSixteenBitFormsFollowEachOther) {
    WindowObject window;
    // 0x80 is the euro sign and 0xE9 é in the 8-bit page.
    EXPECT_TRUE(SetWindowTextA(&window, "caf\xE9 \x80"));
    EXPECT_EQ(window.wideText, u"caf\u00E9 \u20AC");
    EXPECT_EQ(GetWindowTextLengthA(&window), 6);

    EXPECT_TRUE(SetWindowTextW(&window, u"\u0160ta \u4E2D"));  // Š is in the page, 中 is not
    EXPECT_EQ(window.text, "\x8Ata ?");
    EXPECT_TRUE(SetWindowTextW(&window, u"a\U0001F600b"));
    EXPECT_EQ(window.text, "a?b");
    EXPECT_TRUE(SetWindowTextW(&window, u"\u0160ta \u4E2D"));
    char buffer[4];
    EXPECT_EQ(GetWindowTextA(&window, buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, "\x8Ata");

    EXPECT_TRUE(SetWindowTextA(&window, nullptr));
    EXPECT_EQ(GetWindowTextLengthA(&window), 0);
}

TEST(WindowText, NullWindowIsAnInvalidHandle) {
    SetLastError(0);
    EXPECT_FALSE(SetWindowTextA(nullptr, "x"));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    SetLastError(0);
    EXPECT_FALSE(SetWindowTextW(nullptr, u"x"));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

}  // namespace
