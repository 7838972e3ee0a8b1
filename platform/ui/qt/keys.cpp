// Toolkit keys to virtual keys: letters and digits keep their character codes, the rest go
// through a table of the keys a keyboard user reaches for.
#include "platform/ui/qt/keys.hpp"

namespace win::qt {

namespace {

struct KeyRow {
    int key;
    WORD virtualKey;
};

constexpr KeyRow kKeys[] = {
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},     {Qt::Key_PageUp, VK_PRIOR},  {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},         {Qt::Key_Home, VK_HOME},     {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},       {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, 0x2D},        {Qt::Key_Delete, 0x2E},
};

}  // namespace

WORD VirtualKeyOf(const QKeyEvent& event) {
    const int key = event.key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return static_cast<WORD>(key);  // 'A'..'Z' and '0'..'9', as the virtual keys are
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<WORD>(VK_F1 + key - Qt::Key_F1);
    for (const KeyRow& row : kKeys) {
        if (row.key == key) return row.virtualKey;
    }
    return 0;
}

unsigned ModifiersOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held = event.modifiers();
    unsigned modifiers = ui::kNoModifier;
    if (held & Qt::ShiftModifier) modifiers |= ui::kShift;
    if (held & Qt::ControlModifier) modifiers |= ui::kControl;
    if (held & Qt::AltModifier) modifiers |= ui::kAlt;
    return modifiers;
}

}  // namespace win::qt
