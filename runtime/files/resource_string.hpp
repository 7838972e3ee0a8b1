// runtime/files/resource_string.hpp: a string resource of the program as a temporary.
#pragma once
#include <cstdint>

namespace corvalite {

// The most characters a resource string yields; longer ones are cut.
constexpr int32_t kResourceStringMax = 4095;

// Loads string id (id >= 0: 8-bit text; id < 0: string -id as 16-bit text, its length counting
// two bytes a character) at the scratch's free position and makes it the current temporary;
// returns its text. A missing or empty string gives an empty text after the ApiCheck box.
char* ResStringStr(int32_t id);

}  // namespace corvalite
