// runtime/strings/substrings.cpp: Mid$ and Trim$.
#include "runtime/strings/substrings.hpp"

#include <cstring>

#include "runtime/core/start.hpp"
#include "runtime/strings/length.hpp"
#include "runtime/strings/temporaries.hpp"
#include "runtime/strings/temporaries_text.hpp"

namespace corvalite {

namespace {

constexpr uintptr_t kCurrentTemp = 127;
constexpr uintptr_t kConstantCount = 8;

// Where the part begins and how long it is, as offsets into a text of length total.
struct Part {
    uint64_t offset;
    uint64_t length;
};

Part ChoosePart(uint64_t total, int64_t count, int64_t position) {
    if (count == 0 || position == 0) return {0, 0};
    if (position < 0) {
        if (count < 0 || uint64_t(count) > total) return {0, total};
        return {total - uint64_t(count), uint64_t(count)};
    }
    if (uint64_t(position) > total) return {0, 0};
    const uint64_t rest = total - uint64_t(position) + 1;
    const uint64_t length = count < 0 || uint64_t(count) > rest ? rest : uint64_t(count);
    return {uint64_t(position) - 1, length};
}

// For a text given by address only as much is measured as the part needs: a middle part of
// count bytes reads no further than its own end.
Part ChooseInText(const char* text, int64_t count, int64_t position) {
    if (count == 0 || position == 0) return {0, 0};
    if (position > 0 && count > 0) {
        const uint64_t reach = uint64_t(position) - 1 + uint64_t(count);
        const uint64_t measured = strnlen(text, reach);
        if (measured < uint64_t(position)) return {0, 0};
        return {uint64_t(position) - 1, measured - (uint64_t(position) - 1)};
    }
    return ChoosePart(StrLen(text), count, position);
}

bool IsBlank(char c) {
    return static_cast<signed char>(c) <= 32;
}

}  // namespace

StrDesc MidStr(uintptr_t source, int32_t count, int32_t position) {
    if (source == kCurrentTemp) {
        StrDesc& entry = CurrentTempText();
        const Part part = ChoosePart(Magnitude(entry.length), count, position);
        entry.text += part.offset;
        entry.length = static_cast<int32_t>(part.length);
        return entry;
    }
    const char* text;
    Part part;
    if (source < kCurrentTemp) {
        if (TempIndex == 0) StartRuntime();
        const StrDesc constant =
            source < kConstantCount ? ConstStrings[source] : StrDesc{nullptr, 0};
        text = constant.text;
        part = ChoosePart(Magnitude(constant.length), count, position);
    } else {
        text = ReadableText(reinterpret_cast<const char*>(source));
        part = ChooseInText(text, count, position);
    }
    char* at = const_cast<char*>(text) + part.offset;
    // A null part (the empty constant) must not read as "stay", which would overwrite the
    // current temporary: it steps forward like any other new part.
    const intptr_t request = at != nullptr ? reinterpret_cast<intptr_t>(at) : 1;
    StrDesc& entry = TempStep(request);
    entry.text = at;
    entry.length = static_cast<int32_t>(part.length);
    return entry;
}

char* TrimStr(const char* text, uint32_t flags) {
    // Before the free position is read: a record written out in the scratch moves it.
    if (text != nullptr) text = ReadableText(text);
    char* next = ScratchNext();
    const char* from = text != nullptr ? text : next;
    const char* end = from + StrLen(from);
    if ((flags & kTrimRight) != 0) {
        while (end != from && IsBlank(end[-1])) --end;
    }
    if ((flags & kTrimLeft) != 0) {
        while (from != end && IsBlank(*from)) ++from;
    }
    const size_t length = static_cast<size_t>(end - from);
    const size_t room = static_cast<size_t>(Scratch + kScratchSizedEnd - next);
    if (length + 1 > room) {
        // Too long for the scratch: the part becomes a temporary in place, and its pinned heap
        // copy (registered, released after seven more pins) the result.
        StrDesc& view = TempStep(1);
        view.text = const_cast<char*>(from);
        view.length = static_cast<int32_t>(length);
        char* copy = TempPin();
        view.text = copy;
        return copy;
    }
    // The source may be the scratch text itself; the copy only ever moves it towards the start.
    std::memmove(next, from, length);
    next[length] = '\0';
    return TempCommit(next + length, 1).text;
}

}  // namespace corvalite
