// The runtime's file reads on entries that are no regular files. The file browser lists every
// "*.as?" entry and reads the chosen one whole, so a FIFO of that name must not stop the program:
// a hang ends the test with SIGALRM instead of running into the suite's time limit.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "runtime/core/heap.hpp"
#include "runtime/files/file_slots.hpp"
#include "runtime/strings/build.hpp"
#include "runtime/strings/deferred.hpp"
#include "tests/support/operands.hpp"
#include "tests/support/temp_dir.hpp"

namespace corvalite {
namespace {

using testing_support::Addr;
using testing_support::TempDir;

class FifoReads : public testing::Test {
protected:
    void SetUp() override {
        ::alarm(20);
        ASSERT_EQ(::mkfifo(fifo_.c_str(), 0644), 0);
    }
    void TearDown() override {
        if (writer_ >= 0) ::close(writer_);
        ::alarm(0);
    }
    // A writer that stays open with bytes waiting in the pipe.
    void HoldAWriter() {
        writer_ = ::open(fifo_.c_str(), O_RDWR | O_NONBLOCK);
        ASSERT_GE(writer_, 0);
        ASSERT_EQ(::write(writer_, "abc", 3), 3);
    }
    TempDir dir_;
    const std::string fifo_ = dir_.File("pipe.asm");
    int writer_ = -1;
};

TEST_F(FifoReads, ASlotReadsWhatHasArrived) {
    char buffer[16] = "intact";
    ASSERT_NE(OpenRead(2, fifo_.c_str(), 0), win::INVALID_HANDLE_VALUE);
    EXPECT_EQ(ReadBytes(2, buffer, 8), 0u);
    EXPECT_STREQ(buffer, "intact");
    CloseFile(2);

    HoldAWriter();
    ASSERT_NE(OpenRead(2, fifo_.c_str(), 0), win::INVALID_HANDLE_VALUE);
    EXPECT_EQ(ReadBytes(2, buffer, 8), 3u);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(ReadBytes(2, buffer, 8), 0u);  // nothing more has arrived
    CloseFile(2);
    EXPECT_EQ(FileSize(Addr(fifo_.c_str())), 0);
}

// As the file browser shows a chosen entry: the existence test, the whole-file read and the
// assignment that reads it. The entry measures 0 bytes, so its text is empty.
TEST_F(FifoReads, AWholeFileReadGivesAnEmptyText) {
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "a writer holds bytes" : "no writer");
        if (held) HoldAWriter();
        EXPECT_NE(FileExists(fifo_.c_str(), 1), 0u);
        EXPECT_EQ(FileReadStr(fifo_.c_str()).length, 0);
        const uintptr_t built = StrBuild(0xC0000001, {127, Addr(EmptyString())});
        EXPECT_STREQ(reinterpret_cast<const char*>(built), "");
        FreeString(static_cast<intptr_t>(built));
        EXPECT_EQ(FileSlots[9], nullptr);
    }
}

}  // namespace
}  // namespace corvalite
