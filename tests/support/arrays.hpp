// tests/support/arrays.hpp: string arrays made from and read back as lists of texts.
#pragma once
#include <string>
#include <vector>

#include "runtime/arrays/array_table.hpp"

namespace testing_support {

// Creates array number with one element per text, each non-empty one owning a heap copy; a null
// text leaves its element never assigned.
corvalite::ArrayHeader* MakeArray(int32_t number, const std::vector<const char*>& texts);
// The texts of array number's elements; a never-assigned element reads as never.
std::vector<std::string> ArrayTexts(int32_t number, const std::string& never = "");

}  // namespace testing_support
