// runtime/strings/whole_blocks.hpp: the mark for code that reads whole vector blocks.
#pragma once

// A vector scan of a zero-terminated text reads whole blocks, so it may read past the terminator
// up to the end of the block; a vector compare of a candidate may likewise read past the text's or
// the pattern's terminator, within the page it starts in. The scans keep every such read inside a
// page the text (or pattern) reaches, so those bytes are mapped, but AddressSanitizer would report
// them as an overflow: exactly the loads and scans that read so carry this mark.
#define CV_READS_WHOLE_BLOCKS __attribute__((no_sanitize("address")))
