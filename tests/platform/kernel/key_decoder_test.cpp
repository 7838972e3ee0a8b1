/*
 * Checks the escape-sequence decoder through a byte source that counts what it hands out: unknown
 * sequences are read to their end and refused, and a known one stops right after its final byte,
 * leaving later input unread.
 */
#include "platform/kernel/key_decoder.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using win::detail::DecodeEscapeSequence;
using win::detail::KeyCode;

// Decodes the bytes after an ESC; -1 once they run out, as a terminal that stays silent.
bool Decode(const std::string& bytes, KeyCode& key, size_t& consumed) {
    consumed = 0;
    return DecodeEscapeSequence(
        [&]() -> int {
            // Casting through unsigned char keeps bytes above 0x7F positive, so none of them can
            // look like the -1 end marker.
            if (consumed < bytes.size()) return static_cast<unsigned char>(bytes[consumed++]);
            return -1;
        },
        key);
}

TEST(KeyDecoder, UnknownSequencesAreConsumedAndRefused) {
    const struct {
        const char* label;
        std::string bytes;
        size_t consumed;
    } rows[] = {
        {"lone escape", "", 0},
        {"escape then a letter", "x", 1},
        {"unknown number", "[99~", 4},
        {"unknown final", "[Z", 2},
        {"console F6 is not sent", "[[F", 3},
        {"huge number", "[123456789012345678901234567890~", 32},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        KeyCode key{-1, -1};
        size_t consumed = 0;
        EXPECT_FALSE(Decode(r.bytes, key, consumed));
        EXPECT_EQ(consumed, r.consumed);
    }
}

TEST(KeyDecoder, StopsAtTheSequenceEnd) {
    KeyCode key{};
    size_t consumed = 0;
    ASSERT_TRUE(Decode("[3~rest", key, consumed));
    EXPECT_EQ(consumed, 3u);  // "rest" stays for the next keys
    EXPECT_EQ(key.prefix, 224);
    EXPECT_EQ(key.code, 83);
}

}  // namespace
