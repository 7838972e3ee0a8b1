/*
 * Builds numbered string arrays from lists of C texts and reads elements back as std::strings.
 * MakeArray copies each non-empty text into its own heap block, points empty ones at the shared
 * empty text and leaves null ones unset; ArrayTexts reads through ArrayTable by magnitude lengths.
 */
#include "tests/support/arrays.hpp"

#include <cstring>

#include "runtime/core/heap.hpp"

namespace testing_support {

using namespace corvalite;

ArrayHeader* MakeArray(int32_t number, const std::vector<const char*>& texts) {
    // CreateArray gets one less than the number of texts; an empty list passes -1.
    ArrayHeader* array = CreateArray(number, static_cast<int32_t>(texts.size()) - 1, nullptr);
    for (size_t i = 0; i < texts.size(); ++i) {
        if (texts[i] == nullptr) continue;
        const size_t size = std::strlen(texts[i]);
        // An empty element is the shared empty text: the array owns only texts of some length.
        if (size == 0) {
            Elements(array)[i] = {EmptyString(), 0};
            continue;
        }
        // The block holds the terminator too, while the stored length leaves it out.
        char* block = static_cast<char*>(AllocBlock(size + 1, 0));
        std::memcpy(block, texts[i], size + 1);
        Elements(array)[i] = {block, static_cast<int32_t>(size)};
    }
    return array;
}

std::vector<std::string> ArrayTexts(int32_t number, const std::string& never) {
    auto* array = reinterpret_cast<ArrayHeader*>(ArrayTable[number]);
    std::vector<std::string> texts;
    for (int32_t i = 0; i < array->count; ++i) {
        const StrDesc& e = Elements(array)[i];
        // Magnitude turns a negative, borrowed length into its byte count.
        texts.push_back(e.text == nullptr ? never : std::string(e.text, Magnitude(e.length)));
    }
    return texts;
}

}  // namespace testing_support
