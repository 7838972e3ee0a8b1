// The program's icon: a window with a list on the left and a nettle leaf in its pane, 32x32 in
// the 16 colours of the standard palette, kept among the program's resources as 32512.
#include "app/globals.hpp"
#include "platform/ui/backend.hpp"
#include "platform/ui/resources.hpp"

namespace nettlepane {

namespace {

// One character a pixel: a palette index in hex, or '.' where the icon is transparent.
// clang-format off
constexpr const char* kPicture[win::ui::IconImage::kSize] = {
    "................................",
    "................................",
    ".000000000000000000000000000000.",
    ".044444444444444444444444444440.",
    ".044444444444444444444447747740.",
    ".044444444444444444444447747740.",
    ".044444444444444444444444444440.",
    ".088888888888888888888888888880.",
    ".0777777778FFFFFFFFFFFFFFFFFFF0.",
    ".0777777778FFFFFFFFFFFFFFFFFFF0.",
    ".0700000078FFFFFFFFFFFFFFFFFFF0.",
    ".0777777778FFFFFFFFFFFFFFFFFFF0.",
    ".0777777778FFFA2A2AFFFFFFFFFFF0.",
    ".04FFFFFF48FFF332222AFFFFFFFFF0.",
    ".0777777778FF2A332222AFFFFFFFF0.",
    ".0777777778FF2223322222AFFFFFF0.",
    ".0700000078FFFA223322222FFFFFF0.",
    ".0777777778FFFA2223322222FFFFF0.",
    ".0777777778FFFA2222332222AFFFF0.",
    ".0700000078FFFF222223322222FFF0.",
    ".0777777778FFFFFA2222332222FFF0.",
    ".0777777778FFFFFF2222233222FFF0.",
    ".0700000078FFFFFF2A22223322AFF0.",
    ".0777777778FFFFFFFF22222332AFF0.",
    ".0777777778FFFFFFFFFAA22233FFF0.",
    ".0700000078FFFFFFFFFFF2A2A23FF0.",
    ".0777777778FFFFFFFFFFFFFFFF33F0.",
    ".0777777778FFFFFFFFFFFFFFFFF330.",
    ".0777777778FFFFFFFFFFFFFFFFFFF0.",
    ".000000000000000000000000000000.",
    "................................",
    "................................",
};
// clang-format on

constexpr int HexValue(char c) {
    return c <= '9' ? c - '0' : c - 'A' + 10;
}

constexpr win::ui::IconImage MakeIcon() {
    win::ui::IconImage icon{
        // black, maroon, green, olive, navy, purple, teal, silver,
        // grey, red, lime, yellow, blue, fuchsia, aqua, white
        {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
         0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF},
        {},
        {}};
    for (int y = 0; y < win::ui::IconImage::kSize; ++y) {
        for (int x = 0; x < win::ui::IconImage::kSize; ++x) {
            const char c = kPicture[y][x];
            const int at = y * win::ui::IconImage::kSize + x;
            icon.transparent[at] = c == '.';
            icon.pixels[at] = static_cast<uint8_t>(c == '.' ? 0 : HexValue(c));
        }
    }
    return icon;
}

constexpr win::ui::IconImage kIcon = MakeIcon();

// Linked in with the program, as a resource would be.
const bool kIconAdded = win::ui::AddIconResource(kProgramIcon, &kIcon);

}  // namespace

}  // namespace nettlepane
