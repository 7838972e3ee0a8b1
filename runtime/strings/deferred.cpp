// runtime/strings/deferred.cpp: whole-file, replacement-list and zero-fill records, and writing
// what they stand for.
#include "runtime/strings/deferred.hpp"

#include <algorithm>
#include <climits>
#include <cstring>
#include <initializer_list>

#include "platform/kernel/file.hpp"
#include "runtime/core/fatal.hpp"
#include "runtime/files/file_slots.hpp"
#include "runtime/strings/length.hpp"
#include "runtime/strings/search.hpp"
#include "runtime/strings/temporaries.hpp"
#include "runtime/strings/temporaries_text.hpp"

namespace corvalite {

namespace {

constexpr size_t kWord = sizeof(uintptr_t);
constexpr int32_t kInternalSlot = 9;  // opened, read and closed within one call
// Replacement list: marker, kind, replacement, pattern length, source, then the matches.
constexpr size_t kReplaceHeadWords = 5;
constexpr uint32_t kReplaceSearchFlags = kFoldCase | kFoldFirst | kWholeWord;
constexpr int32_t kHeapError = 1;
constexpr int32_t kOpenError = 5;
constexpr int32_t kBufferError = 9;

// Per ring entry: the record a deferred routine left there (at is null when none).
DeferredRecord Records[kTempRingSize];

// Record words may sit on 4-byte boundaries only, so they go through memcpy.
void PutWord(char* at, int64_t value) {
    std::memcpy(at, &value, kWord);
}
void PutAddress(char* at, const void* value) {
    std::memcpy(at, &value, kWord);
}
uintptr_t GetAddress(const char* at) {
    uintptr_t value;
    std::memcpy(&value, at, kWord);
    return value;
}

// Makes the record from the free position up to end the current temporary, standing for length
// bytes, and notes it beside its ring entry.
const StrDesc& Commit(char* end, DeferredRecord record, uint64_t length) {
    if (length > INT32_MAX) FatalError(kHeapError, nullptr);
    *end = '\0';
    const Committed committed = TempCommit(end, 1);
    committed.entry->length = static_cast<int32_t>(length);
    record.at = committed.text;
    record.recordBytes = static_cast<size_t>(end - committed.text);
    std::memcpy(record.head, record.at, std::min(record.recordBytes, DeferredRecord::kHeadBytes));
    Records[committed.entry - TempRing] = record;
    return *committed.entry;
}

// Where a list that begins at record must end: the scratch's limit for built texts, or the first
// of texts that lies ahead of it in the scratch (one left from before the scratch's last turn),
// since the search still reads them while the list grows.
char* ListLimit(const char* record, std::initializer_list<const char*> texts) {
    const auto address = [](const char* at) { return reinterpret_cast<uintptr_t>(at); };
    uintptr_t limit = address(Scratch + kScratchSizedEnd);
    for (const char* text : texts) {
        if (address(text) >= address(record) && address(text) < limit) limit = address(text);
    }
    return Scratch + (limit - address(Scratch));
}

char* MaterialiseFile(const DeferredRecord& record, char* out, uint32_t length) {
    OpenRead(kInternalSlot, record.text, 0);
    // One read fills the text; more are made only if the system hands out less than asked.
    uint32_t done = 0;
    while (done < length) {
        const uint32_t got = ReadBytes(kInternalSlot, out + done, length - done);
        if (got == 0) break;
        done += got;
    }
    CloseFile(kInternalSlot);
    // A file that shrank or vanished since it was measured leaves zeros, not stale memory.
    std::memset(out + done, 0, length - done);
    return out + length;
}

char* MaterialiseReplacement(const DeferredRecord& record, char* out, uint32_t length) {
    char* const limit = out + length;
    auto put = [&](const char* from, uintptr_t count) {
        count = std::min<uintptr_t>(count, static_cast<uintptr_t>(limit - out));
        if (count != 0) std::memcpy(out, from, count);
        out += count;
    };
    const uintptr_t patternLength = record.patternLength;
    const uintptr_t end = reinterpret_cast<uintptr_t>(record.source) + record.sourceLength;
    uintptr_t read = reinterpret_cast<uintptr_t>(record.source);
    const char* listed = record.at + kReplaceHeadWords * kWord;
    for (uint32_t i = 0; i < record.matches; ++i) {
        const uintptr_t match = GetAddress(listed + i * kWord);
        // The list lives in the scratch; one that later use overwrote ends the replacing here.
        if (match < read || match > end || end - match < patternLength) break;
        put(reinterpret_cast<const char*>(read), match - read);
        put(record.text, record.textLength);
        read = match + patternLength;
    }
    put(reinterpret_cast<const char*>(read), end - read);
    std::memset(out, 0, static_cast<size_t>(limit - out));
    return limit;
}

}  // namespace

const StrDesc& FileReadStr(const char* name) {
    if (name != nullptr) name = ReadableText(name);
    char* const record = ScratchNext();
    // The exact name is measured, never a mask match: a name may hold '*' or '?'.
    win::WIN32_FILE_ATTRIBUTE_DATA info;
    if (name == nullptr || !win::GetFileAttributesExA(name, win::GetFileExInfoStandard, &info)) {
        FatalError(kOpenError, name);
    }
    const bool directory = (info.dwFileAttributes & win::FILE_ATTRIBUTE_DIRECTORY) != 0;
    const uint64_t size = directory ? 0 : uint64_t{info.nFileSizeHigh} << 32 | info.nFileSizeLow;
    PutWord(record, kDeferredMarker);
    PutWord(record + kWord, kWholeFile);
    PutAddress(record + 2 * kWord, name);
    PutWord(record + 3 * kWord, static_cast<int64_t>(size));
    DeferredRecord file{};
    file.kind = kWholeFile;
    file.text = name;
    file.textLength = StrLen(name);
    return Commit(record + 4 * kWord, file, size);
}

const StrDesc& ReplaceStr(const char* source, const char* pattern, const char* replacement,
                          uint32_t flags) {
    // Texts taken from other records are written out before this record takes the free position.
    source = ReadableText(source);
    pattern = ReadableText(pattern);
    replacement = ReadableText(replacement);
    char* const record = ScratchNext();
    char* const limit = ListLimit(record, {source, pattern, replacement});
    // The head, the source end, the end mark and the terminating zero are written in any case.
    if (limit < record + (kReplaceHeadWords + 2) * kWord + 1) FatalError(kBufferError, nullptr);
    // Room for one more match, the source end, the end mark and the terminating zero.
    char* const lastMatchSlot = limit - 3 * kWord - 1;
    const uint64_t replacementLength = StrLen(replacement);
    const uint64_t patternLength = StrLen(pattern);
    const uint64_t sourceLength = StrLen(source);
    // Positions are signed 32-bit, and so is every length the list can stand for.
    if (sourceLength >= INT32_MAX || replacementLength >= INT32_MAX) {
        FatalError(kHeapError, nullptr);
    }
    PutWord(record, kDeferredMarker);
    PutWord(record + kWord, kReplaceList);
    PutAddress(record + 2 * kWord, replacement);
    PutWord(record + 3 * kWord, patternLength);
    PutAddress(record + 4 * kWord, source);

    char* listEnd = record + kReplaceHeadWords * kWord;
    const uint32_t most = (flags >> 8) & 0xFF;
    // Only the case and whole-word flags apply: the list runs forwards through 8-bit text.
    const uint32_t searchFlags = flags & kReplaceSearchFlags;
    uint32_t count = 0;
    if (patternLength != 0) {
        int32_t start = 1;
        while (most == 0 || count < most) {
            // The source was measured once above; the search need not measure it again.
            const Match match = InstrKnownLength(start, source, sourceLength, pattern, searchFlags);
            if (match.at == nullptr) break;
            if (listEnd > lastMatchSlot) FatalError(kBufferError, nullptr);
            PutAddress(listEnd, match.at);
            listEnd += kWord;
            ++count;
            // Past the match's end: occurrences never overlap, so the length below holds.
            start = match.position + static_cast<int32_t>(patternLength);
        }
    }
    PutAddress(listEnd, source + sourceLength);
    PutWord(listEnd + kWord, 0);
    listEnd += 2 * kWord;

    const int64_t length = int64_t{count} * (static_cast<int64_t>(replacementLength) -
                                             static_cast<int64_t>(patternLength)) +
                           static_cast<int64_t>(sourceLength);
    DeferredRecord list{};
    list.kind = kReplaceList;
    list.text = replacement;
    list.textLength = static_cast<uint32_t>(replacementLength);
    list.source = source;
    list.sourceLength = static_cast<uint32_t>(sourceLength);
    // A pattern longer than the source matched nothing: its length is never used.
    list.patternLength = static_cast<uint32_t>(patternLength);
    list.matches = count;
    return Commit(listEnd, list, static_cast<uint64_t>(length));
}

const StrDesc& NewStr(int32_t n) {
    char* const record = ScratchNext();
    if (n <= 0) FatalError(kBufferError, nullptr);
    const uint64_t count = uint64_t(n) + 1;
    PutWord(record, kDeferredMarker);
    PutWord(record + kWord, kZeroFill);
    PutWord(record + 2 * kWord, static_cast<int64_t>(count));
    DeferredRecord zeros{};
    zeros.kind = kZeroFill;
    return Commit(record + 3 * kWord, zeros, count);
}

const DeferredRecord* FindDeferred(uint32_t ringIndex) {
    if (ringIndex >= kTempRingSize) return nullptr;
    return RecordAt(ringIndex, TempRing[ringIndex].text);
}

const DeferredRecord* RecordAt(uint32_t ringIndex, const char* at) {
    if (ringIndex >= kTempRingSize) return nullptr;
    const DeferredRecord& record = Records[ringIndex];
    if (record.at == nullptr || at != record.at) return nullptr;
    // Later use of the scratch may have written over the record, even with a text of its own
    // in this very entry that begins like one: then it is plain text.
    const size_t headBytes = std::min(record.recordBytes, DeferredRecord::kHeadBytes);
    if (std::memcmp(record.at, record.head, headBytes) != 0) return nullptr;
    return &record;
}

DeferredReads ReadsOf(const DeferredRecord& record) {
    DeferredReads reads{};
    reads.spans[0] = {record.at, record.recordBytes};
    if (record.text != nullptr) reads.spans[1] = {record.text, uint64_t{record.textLength} + 1};
    if (record.source != nullptr) {
        reads.spans[2] = {record.source, uint64_t{record.sourceLength} + 1};
    }
    return reads;
}

char* Materialise(const DeferredRecord& record, char* out, uint32_t length) {
    switch (record.kind) {
        case kReplaceList:
            return MaterialiseReplacement(record, out, length);
        case kWholeFile:
            return MaterialiseFile(record, out, length);
        default:
            // n + 1 zeros for New$(n), so that operands after it land where the length says.
            std::memset(out, 0, length);
            return out + length;
    }
}

}  // namespace corvalite
