// runtime/arrays/file_search.cpp: listing the entries that match a mask into Files$.
#include "runtime/arrays/file_search.hpp"

#include <algorithm>
#include <cstring>

#include "platform/kernel/file.hpp"
#include "platform/kernel/find.hpp"
#include "runtime/arrays/array_table.hpp"
#include "runtime/arrays/element.hpp"
#include "runtime/core/heap.hpp"
#include "runtime/files/file_slots.hpp"
#include "runtime/strings/build.hpp"
#include "runtime/strings/search.hpp"
#include "runtime/strings/temporaries.hpp"

namespace corvalite {

namespace {

constexpr char kFilesName[] = "Files$";
constexpr char kFileEntryPrefix[] = " \t  ";
constexpr char kLineEnd[] = "\r\n";
constexpr int32_t kReadSlot = 1;
constexpr uint32_t kElementForm = kBuildHeap;
// Three zero bytes behind a file's text end it for 8-bit and for 16-bit scans alike, whether
// its length is odd or even.
constexpr uint32_t kTerminatorBytes = 3;

uintptr_t Addr(const void* text) {
    return reinterpret_cast<uintptr_t>(text);
}

// Element k of Files$ gets the operands joined.
void StoreEntry(int32_t k, std::initializer_list<uintptr_t> operands) {
    ReadElement(kFilesArray, k);
    StrBuild(kElementForm | static_cast<uint32_t>(operands.size()), operands);
}

// Element k of Files$ gets length bytes of text.
void StoreEntry(int32_t k, char* text, int32_t length) {
    ReadElement(kFilesArray, k);
    StrDesc& part = TempStep(1);
    part = {text, -length};  // borrowed, as a part of the file's text
    StrBuild(kElementForm | 1, {kTempOperand});
}

// Ends the search that FileExists began, whatever it found.
SearchCount EndSearch(int32_t entries) {
    win::FindClose(FindHandle);
    FindHandle = nullptr;
    return {entries, 0};
}

// A file's whole text, read once and ended at the bytes read. A file that cannot be opened,
// measured or read, a directory among them, is the empty text.
class FileText {
public:
    explicit FileText(const char* path) {
        uint32_t size = 0;
        if (path != nullptr && OpenRead(kReadSlot, path, 0) != win::INVALID_HANDLE_VALUE) {
            const win::DWORD low = win::GetFileSize(FileSlots[kReadSlot], nullptr);
            if (low != win::INVALID_FILE_SIZE) size = low;
        }
        text_ = static_cast<char*>(AllocBlock(size_t{size} + kTerminatorBytes, 0));
        if (size != 0) {
            win::DWORD read = 0;
            win::ReadFile(FileSlots[kReadSlot], text_, size, &read, nullptr);
            length_ = std::min<uint32_t>(read, size);
        }
        CloseFile(kReadSlot);
        std::memset(text_ + length_, 0, kTerminatorBytes);
    }
    ~FileText() { FreeBlock(text_); }
    FileText(const FileText&) = delete;
    FileText& operator=(const FileText&) = delete;

    char* text() const { return text_; }
    uint32_t length() const { return length_; }  // bytes read, a zero among them included

private:
    char* text_ = nullptr;
    uint32_t length_ = 0;
};

// Where the mask's directory part ends (after its last separator), or 0 when it has none.
size_t DirectoryPart(const char* mask) {
    size_t part = 0;
    for (size_t i = 0; mask[i] != '\0'; ++i) {
        if (mask[i] == '\\' || mask[i] == '/') part = i + 1;
    }
    return part;
}

struct Filter {
    const char* text;
    const char* delimiter;
    int32_t delimiterLength;  // counted into the entry: 0 for CR LF
    uint32_t flags;
    bool wholeLine;
};

// Writes the entries of one file from k on; returns the new k. Stops at the first occurrence
// without a delimiter behind it, and once k reaches the search's limit.
int32_t SearchOneFile(const FileText& file, const char* path, const Filter& filter, int32_t k) {
    char* text = file.text();
    const bool wide = (filter.flags & kWide) != 0;
    // 8-bit texts are searched up to their first zero, as Instr would measure them.
    const uint64_t length = wide ? 0 : std::strlen(text);
    const auto find = [&](int32_t start, const char* pattern) {
        return wide ? Instr(start, Addr(text), Addr(pattern), filter.flags)
                    : InstrKnownLength(start, text, length, pattern, filter.flags);
    };
    bool listed = false;
    int32_t start = 1;
    for (;;) {
        const int32_t p1 = find(start, filter.text).position;
        if (p1 == 0) return k;
        const int32_t p2 = find(p1 + 1, filter.delimiter).position;
        if (p2 == 0) return k;
        start = p2;
        int64_t n = std::min<int64_t>(int64_t{p2} - p1 + filter.delimiterLength, kFileEntryMost);
        if (!listed) {
            StoreEntry(k++, {Addr(kFileEntryPrefix), Addr(path)});
            listed = true;
        }
        int64_t b = p1;
        if (filter.wholeLine) {
            while (b > 1 && text[b - 2] != '\n') {
                --b;
                ++n;
            }
        }
        // Never past the bytes read, as a substring of the text would be cut.
        const int64_t rest = int64_t{file.length()} - (b - 1);
        n = std::max<int64_t>(0, std::min(n, rest));
        StoreEntry(k++, text + (b - 1), static_cast<int32_t>(n));
        if (k >= kFileSearchMost) return k;
    }
}

}  // namespace

SearchCount FileSearch(const char* mask) {
    if (FileExists(mask, 0) == 0) return EndSearch(0);
    CreateArray(kFilesArray, kFilesHighestIndex, kFilesName);
    int32_t k = 0;
    do {
        StoreEntry(k++, {Addr(FindData.cFileName)});
    } while (k < kFileSearchMost && win::FindNextFileA(FindHandle, &FindData));
    return EndSearch(k);
}

int32_t FileSearch(const char* mask, const char* text, uintptr_t delimiter, uint32_t flags) {
    if (FileExists(mask, 0) == 0) return EndSearch(0).entries;
    CreateArray(kFilesArray, kFilesHighestIndex, kFilesName);
    const bool lineEnd = delimiter == kToLineEnd || delimiter == kLineOfOccurrence;
    const char* delimiterText = lineEnd ? kLineEnd : reinterpret_cast<const char*>(delimiter);
    const Filter filter = {text, delimiterText,
                           lineEnd ? 0 : static_cast<int32_t>(std::strlen(delimiterText)), flags,
                           delimiter == kLineOfOccurrence || (flags & kWholeLine) != 0};

    const size_t directory = DirectoryPart(mask);
    char path[win::MAX_PATH];
    int32_t k = 0;
    do {
        const size_t name = std::strlen(FindData.cFileName);
        // A path that does not fit the buffer cannot be opened and is searched as empty text.
        const bool fits = directory + name < sizeof(path);
        if (fits) {
            std::memcpy(path, mask, directory);
            std::memcpy(path + directory, FindData.cFileName, name + 1);
        }
        const FileText file(fits ? path : nullptr);
        k = SearchOneFile(file, path, filter, k);
    } while (k < kFileSearchMost && win::FindNextFileA(FindHandle, &FindData));
    return EndSearch(k).entries;
}

}  // namespace corvalite
