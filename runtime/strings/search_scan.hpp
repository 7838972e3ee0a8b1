// runtime/strings/search_scan.hpp: the 8-bit pattern scans under Instr, each vector scan with a
// scalar twin of the same contract.
#pragma once
#include <cstddef>
#include <cstdint>

#include "runtime/strings/vector_isa.hpp"

namespace corvalite {

// Which characters compare with bit 5 set (code OR 32) on both sides. A text's zero never equals
// a pattern character, folded or not.
enum class ScanFold : uint8_t { kExact, kAll, kFirst };

// A pattern of two or more bytes, none of them zero.
struct Needle {
    const uint8_t* bytes;
    size_t length;
    ScanFold fold;
};

// The first offset at or after from where the needle matches the zero-terminated text, or -1 when
// the text ends first. text[0, from) must hold no zero, so that text + from lies inside the text.
int64_t FindForward(const uint8_t* text, size_t from, const Needle& needle);
int64_t FindForwardScalar(const uint8_t* text, size_t from, const Needle& needle);

// The last offset at or before last where the needle matches, or -1. text[0, last + length) must
// hold no zero; last may be negative (nothing to try).
int64_t FindBackward(const uint8_t* text, int64_t last, const Needle& needle);
int64_t FindBackwardScalar(const uint8_t* text, int64_t last, const Needle& needle);

// The last offset at or before limit where the needle matches the zero-terminated text, or -1,
// found in one pass to the terminator (matches may overlap); *length receives the text's length.
// Here a needle may also be a single byte, compared exactly.
int64_t FindLast(const uint8_t* text, int64_t limit, const Needle& needle, uint64_t* length);
int64_t FindLastScalar(const uint8_t* text, int64_t limit, const Needle& needle,
                       uint64_t* length);

// Whether the needle matches at text, compared up to the first mismatch (so never past the
// text's terminator).
bool MatchesAt(const uint8_t* text, const Needle& needle);

// FindForward and FindBackward take the widest instruction set the processor offers. Tests and
// the fuzz target run each one against the scalar twins.
int64_t FindForwardOn(VectorIsa isa, const uint8_t* text, size_t from, const Needle& needle);
int64_t FindBackwardOn(VectorIsa isa, const uint8_t* text, int64_t last, const Needle& needle);
int64_t FindLastOn(VectorIsa isa, const uint8_t* text, int64_t limit, const Needle& needle,
                   uint64_t* length);

// One pair per instruction set, defined in its own file under its target.
int64_t FindForwardSse2(const uint8_t* text, size_t from, const Needle& needle);
int64_t FindBackwardSse2(const uint8_t* text, int64_t last, const Needle& needle);
int64_t FindLastSse2(const uint8_t* text, int64_t limit, const Needle& needle, uint64_t* length);
int64_t FindForwardAvx2(const uint8_t* text, size_t from, const Needle& needle);
int64_t FindBackwardAvx2(const uint8_t* text, int64_t last, const Needle& needle);
int64_t FindLastAvx2(const uint8_t* text, int64_t limit, const Needle& needle, uint64_t* length);
int64_t FindForwardAvx512(const uint8_t* text, size_t from, const Needle& needle);
int64_t FindBackwardAvx512(const uint8_t* text, int64_t last, const Needle& needle);
int64_t FindLastAvx512(const uint8_t* text, int64_t limit, const Needle& needle, uint64_t* length);

}  // namespace corvalite
