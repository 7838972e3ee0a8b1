// runtime/strings/build_sinks.cpp: the places StrBuild delivers a text to.
#include "runtime/strings/build_sinks.hpp"

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/kernel/console.hpp"
#include "platform/kernel/error.hpp"
#include "platform/kernel/file.hpp"
#include "platform/ui/window.hpp"
#include "runtime/core/fatal.hpp"
#include "runtime/core/heap.hpp"
#include "runtime/files/file_slots.hpp"
#include "runtime/strings/build.hpp"
#include "runtime/strings/column_splice.hpp"
#include "runtime/strings/length.hpp"
#include "runtime/strings/temporaries.hpp"

namespace corvalite::build {

namespace {

uintptr_t Address(const void* text) {
    return reinterpret_cast<uintptr_t>(text);
}

// A key code, with the second code of a two-code cursor or function key.
uint32_t ReadKey() {
    constexpr int kKeyPrefix = 0;
    constexpr int kExtendedKeyPrefix = 224;
    int key = win::_getch();
    if (key == kKeyPrefix || key == kExtendedKeyPrefix) key = win::_getch();
    return static_cast<uint32_t>(key);
}

}  // namespace

void KeepList::Add(const char* text, uint64_t size) {
    const uintptr_t begin = Address(text);
    const uintptr_t scratchBegin = Address(Scratch);
    const uintptr_t scratchEnd = scratchBegin + kScratchSize;
    if (size == 0 || begin >= scratchEnd || begin + size <= scratchBegin || count_ == kMost) return;
    spans_[count_++] = {text, text + size};
}

bool KeepList::Overlaps(const char* begin, const char* end) const {
    for (int i = 0; i < count_; ++i) {
        if (Address(spans_[i].begin) < Address(end) && Address(begin) < Address(spans_[i].end)) {
            return true;
        }
    }
    return false;
}

char* VariableSink::Reserve(uint32_t size, const KeepList&) {
    return AllocString(size_t{size} + kRoomSlack, 0);
}

uintptr_t VariableSink::Deliver(char* text, uint32_t) {
    // Released only now: the old value may have been one of the operands.
    FreeString(static_cast<intptr_t>(oldValue_));
    return Address(text);
}

char* ElementSink::Reserve(uint32_t size, const KeepList&) {
    if (size == 0) return emptyRoom_;
    return static_cast<char*>(AllocBlock(size_t{size} + kRoomSlack, 0));
}

uintptr_t ElementSink::Deliver(char* text, uint32_t size) {
    const StrDesc old = *element_;
    // An empty element owns nothing: a block of its own with length 0 would never be freed.
    element_->text = size == 0 ? EmptyString() : text;
    element_->length = static_cast<int32_t>(size);
    // Only a positive length owns its text; zero and negative ones are shared.
    if (old.length > 0) FreeBlock(old.text);
    return Address(element_->text);
}

namespace {

constexpr int32_t kHeapError = 1;
constexpr int32_t kNoSuchElement = 6;

// The bytes of the old element behind the column.
uint32_t AfterColumn(const ColumnSplice& column) {
    return Magnitude(column.length) - column.offset - column.columnLength;
}

}  // namespace

char* ColumnSink::Reserve(uint32_t size, const KeepList&) {
    const ColumnSplice& column = LastColumn;
    // The column must have been cut from this element as it still is; anywhere else the
    // recorded place would be stale.
    if (column.element != element_ || column.text != element_->text ||
        column.length != element_->length) {
        FatalLine(kNoSuchElement);
    }
    const uint64_t total = uint64_t{column.offset} + column.missing + size + AfterColumn(column);
    if (total > INT32_MAX) FatalError(kHeapError, nullptr);
    char* block = static_cast<char*>(AllocBlock(total + kRoomSlack, 0));
    if (column.offset != 0) std::memcpy(block, column.text, column.offset);
    std::memset(block + column.offset, column.separator, column.missing);
    before_ = column.offset + column.missing;
    return block + before_;
}

uintptr_t ColumnSink::Deliver(char* text, uint32_t size) {
    const ColumnSplice column = LastColumn;
    const uint32_t after = AfterColumn(column);
    // The old text is still whole: it is released only once the new one is complete.
    const char* behind = column.text + column.offset + column.columnLength;
    if (after != 0) std::memcpy(text + size, behind, after);
    char* block = text - before_;
    const uint32_t total = before_ + size + after;
    std::memset(block + total, 0, 2);
    const StrDesc old = *element_;
    if (total == 0) {
        FreeBlock(block);
        block = EmptyString();
    }
    *element_ = {block, static_cast<int32_t>(total)};
    LastColumn.element = nullptr;
    if (old.length > 0) FreeBlock(old.text);
    return Address(block);
}

char* OutputSink::Reserve(uint32_t size, const KeepList& keep) {
    char* const free = ScratchNext();
    const uint64_t end = static_cast<uint64_t>(free - Scratch) + size + kRoomSlack;
    // The zero at end is the temporary's terminator and must fit too.
    if (end <= kScratchSizedEnd && !keep.Overlaps(free, Scratch + end + 1)) {
        Scratch[end] = '\0';
        return TempCommit(Scratch + end, 1).text;
    }
    transient_ = AllocBlock(size_t{size} + kRoomSlack, 0);
    return static_cast<char*>(transient_);
}

uintptr_t OutputSink::Deliver(char* text, uint32_t size) {
    const uintptr_t result = Put(text, size);
    if (transient_ == nullptr) return result;
    FreeBlock(transient_);
    transient_ = nullptr;
    // Never hand out the address of a block that no longer exists.
    return result == Address(text) ? 0 : result;
}

uintptr_t BufferSink::Put(char* text, uint32_t size) {
    const uint32_t count = std::min(size, capacity_);
    if (count != 0) std::memcpy(buffer_, text, count);
    return Address(text);
}

uintptr_t WindowSink::Put(char* text, uint32_t) {
    const win::BOOL done =
        wide_ ? win::SetWindowTextW(TargetWindow, reinterpret_cast<const char16_t*>(text))
              : win::SetWindowTextA(TargetWindow, text);
    ApiCheck(done);
    return Address(text);
}

uintptr_t FileSink::Put(char* text, uint32_t size) {
    uint32_t count = NextWriteCount;
    NextWriteCount = 0;
    if (count == 0) count = wide_ ? 2 * WStrLen(reinterpret_cast<const char16_t*>(text)) : size;
    // Never past the built text, whatever count was asked for.
    count = std::min(count, size);
    const uint32_t slot = field_ - 1;
    if (field_ == 0 || slot >= static_cast<uint32_t>(kFileSlotCount)) {
        // The field names no slot: nothing is written, and the failure is reported like a
        // failed write.
        win::SetLastError(win::ERROR_INVALID_PARAMETER);
        ApiCheck(win::FALSE);
        return Address(text);
    }
    win::DWORD written = 0;
    ApiCheck(win::WriteFile(FileSlots[slot], text, count, &written, nullptr));
    return Address(text);
}

uintptr_t ConsoleSink::Put(char* text, uint32_t) {
    win::DWORD written = 0;
    win::WriteFile(win::GetStdHandle(win::STD_OUTPUT_HANDLE), text, StrLen(text), &written,
                   nullptr);
    if (!waitForKey_) return Address(text);
    win::FlushConsoleInputBuffer(win::GetStdHandle(win::STD_INPUT_HANDLE));
    return ReadKey();
}

}  // namespace corvalite::build
