// platform/kernel/find.hpp: directory search with Windows wildcard rules.
#pragma once
#include "platform/kernel/types.hpp"

namespace win {

// Starts a search for the entries matching the last component of pattern (a mask with * and ?,
// matched case-insensitively) in the directory the pattern names. A mask that ends in dots
// matches the names without an extension (no dot, or one at the end) whose text before any
// trailing dots matches the rest of the mask: "*." lists "a" and "b." but not "a.b"; the dot
// entries, and masks or names of dots alone, keep their dots. Entries come "." and ".."
// first, then in the ordinal order of the upper-cased names. Fills data with the first match.
// Returns INVALID_HANDLE_VALUE (last error ERROR_FILE_NOT_FOUND) when nothing matches, or
// ERROR_PATH_NOT_FOUND when the directory does not exist. A last component without * or ? names
// one entry; it is found under its exact name, else under any spelling of its case. Names that
// begin with a dot carry FILE_ATTRIBUTE_HIDDEN; files whose owner may not write them,
// FILE_ATTRIBUTE_READONLY; other files FILE_ATTRIBUTE_ARCHIVE. The root has no "." or "..".
HANDLE FindFirstFileA(const char* pattern, WIN32_FIND_DATAA* data);
// The next match; FALSE with ERROR_NO_MORE_FILES at the end.
BOOL FindNextFileA(HANDLE search, WIN32_FIND_DATAA* data);
BOOL FindClose(HANDLE search);

// True when name matches mask under the rules above (exposed for tests and fuzzing).
bool MatchesMask(const char* name, const char* mask);

}  // namespace win
