/*
 * Checks the error layer: the last-error value kept per thread, the translation of errno values
 * into numeric error codes, and FormatMessageA's system texts. The FormatMessageA tests cover full
 * texts, texts cut to fit a small buffer, and refusals. Each refusal is checked by the return
 * value together with the last error, or by a buffer that must stay as it was.
 */
#include "platform/kernel/error.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace {

using namespace win;

TEST(LastError, BelongsToTheThread) {
    SetLastError(ERROR_ACCESS_DENIED);
    // Starts at 99, not 0, so the check below fails if the thread never stores what it saw.
    DWORD seenThere = 99;
    // The new thread must see ERROR_SUCCESS, not the value just set here. Its own SetLastError
    // must not reach back to this thread once joined.
    std::thread([&] {
        seenThere = GetLastError();
        SetLastError(ERROR_INVALID_HANDLE);
    }).join();
    EXPECT_EQ(seenThere, ERROR_SUCCESS);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

TEST(ErrorFromErrno, MapsTheFileErrors) {
    const struct {
        int errnoValue;
        DWORD code;
    } rows[] = {
        {ENOENT, 2},         {EACCES, 5},    {EPERM, 5},    {EISDIR, 5},   {EBADF, 6},
        {ENOMEM, 8},         {EEXIST, 80},   {EINVAL, 87},  {ENOSPC, 112}, {EILSEQ, 123},
        {ENAMETOOLONG, 206}, {ENOTDIR, 267}, {ETXTBSY, 32}, {EROFS, 19},   {0, 0},
        {EXDEV, 1},
    };
    // Several errno values share one code: EACCES, EPERM and EISDIR all give 5, and errno 0 gives
    // 0.
    for (const auto& r : rows) {
        // std::strerror labels a failing row with the errno's text, so the row can be found
        // without counting.
        SCOPED_TRACE(std::strerror(r.errnoValue));
        EXPECT_EQ(ErrorFromErrno(r.errnoValue), r.code);
    }
}

TEST(FormatMessage, SystemTextsCutToTheBuffer) {
    const struct {
        DWORD code;
        const char* text;
    } rows[] = {
        {2, "The system cannot find the file specified.\r\n"},
        {3, "The system cannot find the path specified.\r\n"},
        {5, "Access is denied.\r\n"},
        {6, "The handle is invalid.\r\n"},
        {8, "Not enough memory resources are available to process this command.\r\n"},
        {32, "The process cannot access the file because it is being used by another process.\r\n"},
        {87, "The parameter is incorrect.\r\n"},
        {112, "There is not enough space on the disk.\r\n"},
    };
    char buffer[1024];
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        // On success the return is the text length without the terminator, which the strlen
        // comparison below relies on.
        DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, r.code, 0, buffer,
                                 sizeof buffer, nullptr);
        EXPECT_EQ(n, std::strlen(r.text));
        EXPECT_STREQ(buffer, r.text);
    }
    char small[7];
    // Filling with 'x' proves the terminator is written: without it EXPECT_STREQ would run into
    // the x's.
    std::memset(small, 'x', sizeof small);
    // A 7-byte buffer holds 6 characters and the terminator, so code 5's text is cut to "Access"
    // and 6 is returned.
    EXPECT_EQ(
        FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 5, 0, small, sizeof small, nullptr),
        6u);
    EXPECT_STREQ(small, "Access");
}

TEST(FormatMessage, NoTextForUnknownCodesOrWithoutABuffer) {
    char buffer[64] = "untouched";
    // Cleared first so that 317 can only come from this call.
    SetLastError(0);
    EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 424242, 0, buffer, sizeof buffer,
                             nullptr),
              0u);
    EXPECT_EQ(GetLastError(), 317u);
    EXPECT_STREQ(buffer, "untouched");
    // No room for one character of the text: 0, and the last error says why.
    char one[1];
    const struct {
        char* buffer;
        DWORD size;
    } tooSmall[] = {{buffer, 0}, {nullptr, 10}, {one, 1}};
    // A zero size, a null buffer and a one-byte buffer (room for the terminator alone) all leave
    // no room for a character.
    for (const auto& r : tooSmall) {
        SCOPED_TRACE(r.size);
        SetLastError(0);
        EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 2, 0, r.buffer, r.size, nullptr),
                  0u);
        EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    }
    // Without FORMAT_MESSAGE_FROM_SYSTEM there is no source for the text, so the call returns 0.
    EXPECT_EQ(FormatMessageA(0, nullptr, 2, 0, buffer, sizeof buffer, nullptr), 0u);
    // The allocating form would take buffer as a pointer's address: refused, buffer untouched.
    EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | 0x100, nullptr, 2, 0, buffer,
                             sizeof buffer, nullptr),
              0u);
    EXPECT_STREQ(buffer, "untouched");
}

}  // namespace
