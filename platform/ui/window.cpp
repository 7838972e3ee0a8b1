// Window text, converted between the 8-bit and 16-bit forms through code page 1252.
#include "platform/ui/window.hpp"

#include <cstring>

#include "platform/kernel/code_page.hpp"
#include "platform/kernel/error.hpp"

namespace win {

BOOL SetWindowTextA(HWND window, const char* text) {
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    window->text = text != nullptr ? text : "";
    window->wideText.clear();
    for (char c : window->text) window->wideText += WideFromCp1252(static_cast<unsigned char>(c));
    return TRUE;
}

BOOL SetWindowTextW(HWND window, const char16_t* text) {
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    window->wideText = text != nullptr ? text : u"";
    window->text.clear();
    const std::u16string& wide = window->wideText;
    for (size_t i = 0; i < wide.size(); ++i) {
        // A surrogate pair is one character outside the page: one '?'.
        bool pair = wide[i] >= 0xD800 && wide[i] <= 0xDBFF && i + 1 < wide.size() &&
                    wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF;
        window->text += static_cast<char>(Cp1252FromWide(wide[i]));
        if (pair) ++i;
    }
    return TRUE;
}

int GetWindowTextA(HWND window, char* buffer, int maxCount) {
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    if (buffer == nullptr || maxCount <= 0) return 0;
    size_t count = window->text.size();
    if (count > static_cast<size_t>(maxCount - 1)) count = static_cast<size_t>(maxCount - 1);
    std::memcpy(buffer, window->text.data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

int GetWindowTextLengthA(HWND window) {
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return static_cast<int>(window->text.size());
}

}  // namespace win
