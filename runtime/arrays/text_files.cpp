// runtime/arrays/text_files.cpp: a text file read whole into a string array, and an array
// written back one line per element.
#include "runtime/arrays/text_files.hpp"

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/kernel/error.hpp"
#include "platform/kernel/file.hpp"
#include "platform/kernel/large_pages.hpp"
#include "runtime/arrays/array_table.hpp"
#include "runtime/arrays/edit.hpp"
#include "runtime/arrays/element.hpp"
#include "runtime/arrays/text_lines.hpp"
#include "runtime/core/fatal.hpp"
#include "runtime/core/heap.hpp"
#include "runtime/files/file_slots.hpp"
#include "runtime/strings/temporaries.hpp"

namespace corvalite {

namespace {

constexpr int32_t kHeapError = 1;
constexpr int32_t kStoreOpen = 4;   // "Could not open # for Store"
constexpr int32_t kRecallOpen = 5;  // "Could not open # for Recall, FileRead$ etc."
constexpr int32_t kWrongDimensions = 6;
constexpr int32_t kBuildSlot = 0;  // Recall builds the new array here
constexpr int32_t kNameSlot = 9;   // files Recall and Store open themselves
constexpr size_t kAlignSlack = 8;  // malloc blocks are 8-aligned at least; the text area 16
constexpr size_t kTextBlockExtra = kAlignSlack + kLineScanTail + 1;
constexpr uint32_t kStoreFlush = 639998;
constexpr uint32_t kLineEndBytes = 2;
constexpr uint64_t kRoomWithoutCounting = uint64_t{1} << 30;
constexpr uint64_t kFreshPagesFrom = uint64_t{64} << 20;  // twice the heap's largest own block
constexpr win::DWORD kLargestPiece = 1u << 30;            // one read or write call of a large file

bool IsSlot(uintptr_t source) {
    return source <= kLastSlotSource;
}

// The handle out of a slot, which becomes free; null when the slot holds no open file.
win::HANDLE TakeHandle(uintptr_t slot) {
    const win::HANDLE handle = FileSlots[slot];
    FileSlots[slot] = nullptr;
    return handle == win::INVALID_HANDLE_VALUE ? nullptr : handle;
}

// "file slot N", the detail of a fatal message about a slot.
const char* SlotName(uintptr_t slot) {
    static char text[16] = "file slot ";
    IntToDecimal(static_cast<int32_t>(slot), text + 10);
    return text;
}

// Reads up to size bytes; more than one call only where one call cannot carry them all.
size_t ReadWhole(win::HANDLE file, char* text, size_t size) {
    size_t done = 0;
    while (done < size) {
        win::DWORD read = 0;
        const auto piece = static_cast<win::DWORD>(std::min<size_t>(size - done, kLargestPiece));
        if (!win::ReadFile(file, text + done, piece, &read, nullptr) || read == 0) break;
        done += read;
    }
    return done;
}

// Store's output: a failed write is reported once and ends the writing.
class Output {
public:
    explicit Output(win::HANDLE file) : file_(file) {}
    void Write(const char* bytes, size_t size) {
        while (size != 0 && !failed_) {
            win::DWORD written = 0;
            const auto piece = static_cast<win::DWORD>(std::min<size_t>(size, kLargestPiece));
            const win::BOOL done = win::WriteFile(file_, bytes, piece, &written, nullptr);
            if (done && written == 0) win::SetLastError(win::ERROR_DISK_FULL);
            if (!done || written == 0) Fail();
            bytes += written;
            size -= written;
        }
    }
    void Close() {
        if (!win::CloseHandle(file_) && !failed_) Fail();
    }

private:
    void Fail() {
        failed_ = true;
        ApiCheck(win::FALSE);
    }
    win::HANDLE file_;
    bool failed_ = false;
};

}  // namespace

RecallResult Recall(uintptr_t source, int32_t number, const char* name, intptr_t extra) {
    if (number <= kBuildSlot || number >= kArrayCount) FatalLine(kWrongDimensions);
    win::HANDLE file = nullptr;
    if (IsSlot(source)) {
        file = TakeHandle(source);
        if (file == nullptr) FatalError(kRecallOpen, SlotName(source));
    } else {
        const char* path = reinterpret_cast<const char*>(source);
        if (OpenRead(kNameSlot, path, 0) == win::INVALID_HANDLE_VALUE) {
            FileSlots[kNameSlot] = nullptr;
            FatalError(kRecallOpen, path);
        }
        file = TakeHandle(kNameSlot);
    }
    win::LARGE_INTEGER measured;
    const size_t size =
        win::GetFileSizeEx(file, &measured) && measured.QuadPart > 0 ? measured.QuadPart : 0;

    char* block = static_cast<char*>(AllocBlock(size + kTextBlockExtra, 0));
    // The read into fresh memory costs a page fault per page; large pages make that cost small.
    win::PreferLargePages(block, size + kTextBlockExtra);
    const bool slack = reinterpret_cast<uintptr_t>(block) % 16 != 0;
    char* text = slack ? block + kAlignSlack : block;
    // A short read leaves the rest of the area unwritten: only the bytes read are lines.
    const size_t read = ReadWhole(file, text, size);
    win::CloseHandle(file);
    std::memset(text + read, 0, kLineScanTail);

    // Room for every line the text can hold costs only the pages that lines fill when the
    // block is large enough to come from the system as untouched zero pages. Below that the
    // heap clears it by hand, and above a bound its address space may not be had: there the
    // lines are counted first.
    const uint64_t room = (uint64_t{read} + 4) / 2;
    const uint64_t roomBytes = room * sizeof(StrDesc);
    const bool uncounted = roomBytes >= kFreshPagesFrom && roomBytes <= kRoomWithoutCounting;
    const uint64_t lines = uncounted ? room : CountLines(text, read);
    if (lines >= INT32_MAX) {
        FreeBlock(block);
        FatalError(kHeapError, nullptr);
    }
    ArrayHeader* header = CreateArray(kBuildSlot, static_cast<int32_t>(lines) - 1, name);
    header->textBlock = reinterpret_cast<uintptr_t>(text) + (slack ? 1 : 0);
    if (extra <= TabColumns && extra >= INT32_MIN) {
        header->layout = static_cast<int32_t>(extra);
        extra = 0;
    }
    const uint64_t split = SplitLines(text, read, Elements(header));
    // A line longer than a length can hold: the array goes with its block.
    if (split == UINT64_MAX) FatalError(kHeapError, nullptr);
    const auto n = static_cast<int32_t>(split);
    ResizeArray(kBuildSlot, n);
    if (extra != 0) *reinterpret_cast<int32_t*>(extra) = n;

    CreateArray(number, -1, nullptr);
    SwapArrays(kBuildSlot, number);
    EraseArray(kBuildSlot);
    return {n, static_cast<uint32_t>(size)};
}

void Store(uintptr_t target, int32_t number, int32_t count) {
    // The array is checked before its header is read, a negative count included.
    ArrayHeader* header = LiveArray(number);
    if (count < 0) count = header->count;
    win::HANDLE file = nullptr;
    if (IsSlot(target)) {
        file = TakeHandle(target);
        if (file == nullptr) {
            // Nothing can be written: reported as a failed write is.
            win::SetLastError(win::ERROR_INVALID_HANDLE);
            ApiCheck(win::FALSE);
            return;
        }
    } else {
        const char* path = reinterpret_cast<const char*>(target);
        if (OpenWrite(kNameSlot, path, 'O') == win::INVALID_HANDLE_VALUE) {
            FileSlots[kNameSlot] = nullptr;
            FatalError(kStoreOpen, path);
        }
        file = TakeHandle(kNameSlot);
    }

    ResetScratch();
    Output output(file);
    char* const buffer = Scratch;
    uint32_t used = 0;
    const StrDesc* elements = Elements(header);
    uint32_t i = 0;
    for (;; ++i) {
        CurrentArray = number;
        CurrentIndex = static_cast<int32_t>(i);
        if (i >= static_cast<uint32_t>(header->count)) {
            output.Close();
            FatalLine(kWrongDimensions);
        }
        const StrDesc& element = elements[i];
        const uint32_t length = Magnitude(element.length);
        if (used + length >= kStoreFlush) {
            output.Write(buffer, used);
            used = 0;
        }
        // An element the buffer cannot hold goes out from its own text.
        if (length > kScratchSize - kLineEndBytes) {
            output.Write(element.text, length);
        } else if (length != 0) {
            std::memcpy(buffer + used, element.text, length);
            used += length;
        }
        buffer[used++] = '\r';
        buffer[used++] = '\n';
        if (i + 1 >= static_cast<uint32_t>(count)) break;
    }
    output.Write(buffer, used);
    output.Close();
}

}  // namespace corvalite
