// runtime/strings/build.cpp: the string building engine. One pass measures every operand and
// remembers what it found, the sink reserves room for the whole result once, a second pass copies
// each operand into it (writing deferred sources straight there), and the sink delivers.
#include "runtime/strings/build.hpp"

#include <emmintrin.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "runtime/core/fatal.hpp"
#include "runtime/core/start.hpp"
#include "runtime/strings/build_sinks.hpp"
#include "runtime/strings/deferred.hpp"
#include "runtime/strings/length.hpp"
#include "runtime/strings/temporaries.hpp"
#include "runtime/strings/temporaries_text.hpp"

namespace corvalite {

win::HWND TargetWindow = nullptr;
uint32_t NextWriteCount = 0;

namespace {

constexpr uint32_t kMostOperands = kBuildOperandCount;
constexpr int32_t kHeapError = 1;
constexpr int32_t kNoSuchElement = 6;
// Two zero bytes end 8-bit and 16-bit text alike; two more keep a 16-bit scan of a result with
// an odd number of bytes inside the room.
constexpr uint32_t kTerminatorBytes = 4;
static_assert(kTerminatorBytes <= build::kRoomSlack);

// One operand as the measuring pass found it: constants and addresses as plain bytes.
using Piece = TempSource;

struct Plan {
    Piece pieces[kMostOperands];
    uint32_t count;
    uint32_t size;         // the whole result
    uint32_t destination;  // ring entry of the buffer or element named before the operands
    bool deferred;         // some piece is a deferred record, to be written out, not copied
    build::KeepList keep;
};

// The ring entry steps backward steps before index; index 0 (nothing produced yet) steps back
// as 1 does.
uint32_t RingBack(int32_t index, uint32_t steps) {
    if (steps == 0) return static_cast<uint32_t>(index);
    constexpr int32_t kUsed = kTempRingSize - 1;  // entries 1..15
    const int32_t from = std::max(index, 1) - 1;
    const int32_t back = static_cast<int32_t>(steps % kUsed);
    return static_cast<uint32_t>((from - back + kUsed) % kUsed + 1);
}

// The ring entry of the buffer or element named before the operands: one backward step for each
// temporary among them.
uint32_t Destination(uint32_t control, const uintptr_t* operands) {
    const uint32_t count = control & kBuildOperandCount;
    const auto temps = static_cast<uint32_t>(std::count(operands, operands + count, kTempOperand));
    return RingBack(TempIndex, temps);
}

// A text's length; the aligned 16-byte block it begins in is tested here, since most operands
// end inside it, and only longer texts are passed to StrLen. An aligned block never crosses a
// page, so reading all of it is safe; AddressSanitizer would call the bytes past the zero an
// overflow, and does not watch this load.
__attribute__((no_sanitize("address"))) inline uint64_t MeasureText(const char* text) {
    const uintptr_t address = reinterpret_cast<uintptr_t>(text);
    const __m128i block =
        _mm_load_si128(reinterpret_cast<const __m128i*>(address & ~uintptr_t{15}));
    const auto zeros = static_cast<uint32_t>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_setzero_si128())) >> (address & 15));
    return zeros != 0 ? static_cast<uint32_t>(__builtin_ctz(zeros)) : StrLen(text);
}

// The first and the last sizeof(Word) bytes of [from, from + size) copied to out: all of it when
// size lies between sizeof(Word) and twice that, and nothing outside it is read or written.
template <class Word>
inline void CopyEnds(char* out, const char* from, uint32_t size) {
    Word head, tail;
    std::memcpy(&head, from, sizeof head);
    std::memcpy(&tail, from + size - sizeof tail, sizeof tail);
    std::memcpy(out, &head, sizeof head);
    std::memcpy(out + size - sizeof tail, &tail, sizeof tail);
}

// Copies size bytes. Operands are mostly short, and a call to memcpy would cost more than their
// bytes, so up to 32 bytes are moved as two overlapping pieces.
inline void CopyBytes(char* out, const char* from, uint32_t size) {
    if (size > 32) {
        std::memcpy(out, from, size);
    } else if (size >= 16) {
        CopyEnds<__m128i>(out, from, size);
    } else if (size >= 8) {
        CopyEnds<uint64_t>(out, from, size);
    } else if (size >= 4) {
        CopyEnds<uint32_t>(out, from, size);
    } else if (size != 0) {
        // 1 to 3 bytes: the first, the middle and the last, which together are all of them.
        const char first = from[0], middle = from[size / 2], last = from[size - 1];
        out[0] = first;
        out[size / 2] = middle;
        out[size - 1] = last;
    }
}

void KeepDeferred(build::KeepList& keep, const DeferredRecord& record) {
    for (const ReadSpan& span : ReadsOf(record).spans) {
        if (span.at != nullptr) keep.Add(span.at, span.size);
    }
}

// Where the result's room lies: a new heap block, which no operand can share bytes with, or
// working space in the scratch, which must keep clear of every text the operands read.
enum class Room { kNewBlock, kScratch };

// The one piece of a 127 operand: the first temporary of the list is the oldest, the last the
// current one.
template <Room kRoom>
void TakeTemp(Piece& piece, uint32_t entry, build::KeepList& keep) {
    piece = TempSourceOf(entry);
    if constexpr (kRoom == Room::kScratch) {
        if (piece.deferred != nullptr) {
            KeepDeferred(keep, *piece.deferred);
        } else {
            keep.Add(piece.text, piece.size);
        }
    }
}

// One pass over the operand list measures each operand and decodes it into its piece. The
// temporaries are named only after it, once their number is known, so the list is read once.
template <Room kRoom>
void Measure(uint32_t control, const uintptr_t* operands, Plan& plan) {
    constexpr bool kScratchRoom = kRoom == Room::kScratch;
    const uint32_t count = control & kBuildOperandCount;
    const bool wide = (control & kBuildWide) != 0;
    // Only the buffer, window and file forms take address operands at NextWriteCount's length.
    const bool raise = kScratchRoom && control >= kBuildFirstFileForm;
    uint8_t tempAt[kMostOperands];  // positions of the 127 operands, in list order
    uint32_t temps = 0;
    uint64_t total = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const uintptr_t value = operands[i];
        Piece& piece = plan.pieces[i];
        if (value > kTempOperand) {
            const char* text = ReadableText(reinterpret_cast<const char*>(value));
            uint64_t size = wide ? 2 * uint64_t{WStrLen(reinterpret_cast<const char16_t*>(text))}
                                 : MeasureText(text);
            if (raise) size = std::max<uint64_t>(size, NextWriteCount);
            if (size > INT32_MAX) FatalError(kHeapError, nullptr);
            piece = {text, static_cast<uint32_t>(size), nullptr};
            if constexpr (kScratchRoom) plan.keep.Add(text, size);
        } else if (value == kTempOperand) {
            tempAt[temps++] = static_cast<uint8_t>(i);
            continue;
        } else if (value <= kLastConstOperand) {
            const StrDesc& constant = ConstStrings[value];
            piece = {constant.text, Magnitude(constant.length), nullptr};
        } else {
            // Past the constant table and below every address: names no text at all.
            piece = {nullptr, 0, nullptr};
        }
        total += piece.size;
    }
    plan.deferred = false;
    for (uint32_t k = 0; k < temps; ++k) {
        Piece& piece = plan.pieces[tempAt[k]];
        TakeTemp<kRoom>(piece, RingBack(TempIndex, temps - 1 - k), plan.keep);
        plan.deferred |= piece.deferred != nullptr;
        total += piece.size;
    }
    // Every length a string can have is a positive 32-bit number.
    if (total > INT32_MAX) FatalError(kHeapError, nullptr);
    plan.count = count;
    plan.size = static_cast<uint32_t>(total);
    plan.destination = RingBack(TempIndex, temps);
}

// A template over the sink, so that each form's Reserve and Deliver are called directly.
template <class SinkType>
uintptr_t Join(const Plan& plan, SinkType& sink) {
    char* const room = sink.Reserve(plan.size, plan.keep);
    char* out = room;
    // No operand shares bytes with the room: an output form whose room in the scratch would meet
    // one is built on the heap instead.
    if (plan.deferred) {
        for (uint32_t i = 0; i < plan.count; ++i) out = CopyTemp(plan.pieces[i], out);
    } else {
        for (uint32_t i = 0; i < plan.count; ++i) {
            const Piece& piece = plan.pieces[i];
            CopyBytes(out, piece.text, piece.size);
            out += piece.size;
        }
    }
    std::memset(out, 0, kTerminatorBytes);
    return sink.Deliver(room, plan.size);
}

}  // namespace

uintptr_t StrBuild(uint32_t control, const uintptr_t* operands) {
    if (TempIndex == 0) StartRuntime();
    Plan plan;
    const bool wide = (control & kBuildWide) != 0;
    if ((control & kBuildHeap) != 0) {
        Measure<Room::kNewBlock>(control, operands, plan);
        if ((control & kBuildVariable) != 0) {
            build::VariableSink variable(operands[plan.count]);
            return Join(plan, variable);
        }
        StrDesc* element = TempOrigin[plan.destination];
        // No element was read into that entry: there is nothing to assign to.
        if (element == nullptr) FatalLine(kNoSuchElement);
        if ((control & kBuildColumn) != 0) {
            build::ColumnSink sink(element);
            return Join(plan, sink);
        }
        build::ElementSink sink(element);
        return Join(plan, sink);
    }
    const uint32_t kind = (control >> kBuildKindShift) & 0xFF;
    // A buffer that is a deferred record is the text it stands for, written out before the
    // operands are measured, so that none of them can lie where it goes.
    if (kind == kBuildBufferKind) TempText(Destination(control, operands));
    Measure<Room::kScratch>(control, operands, plan);
    if (kind == kBuildBufferKind) {
        const StrDesc& buffer = TempRing[plan.destination];
        // The room must not be the buffer itself: a short result leaves its tail untouched.
        plan.keep.Add(buffer.text, Magnitude(buffer.length));
        build::BufferSink sink(buffer.text, Magnitude(buffer.length));
        return Join(plan, sink);
    }
    if (kind == kBuildWindowKind || kind == kBuildWideWindowKind) {
        build::WindowSink sink(kind == kBuildWideWindowKind);
        return Join(plan, sink);
    }
    if (control >= kBuildFirstFileForm) {
        build::FileSink sink((control >> kBuildFileShift) & kBuildFileField, wide);
        return Join(plan, sink);
    }
    build::ConsoleSink sink((control & kBuildWaitForKey) != 0);
    return Join(plan, sink);
}

}  // namespace corvalite
