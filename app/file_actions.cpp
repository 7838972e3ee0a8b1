// FillFileList and ShowSelectedFile, written as a program of this runtime is: each statement
// that calls the runtime stores its line number in CurrentLine first, and strings live in
// variables that own registered heap strings.
#include "app/file_actions.hpp"

#include "app/globals.hpp"
#include "platform/kernel/file.hpp"
#include "platform/ui/messages.hpp"
#include "platform/ui/window.hpp"
#include "runtime/arrays/array_table.hpp"
#include "runtime/arrays/element.hpp"
#include "runtime/arrays/file_search.hpp"
#include "runtime/core/fatal.hpp"
#include "runtime/core/heap.hpp"
#include "runtime/core/str_desc.hpp"
#include "runtime/strings/build.hpp"
#include "runtime/strings/deferred.hpp"

namespace nettlepane {

namespace {

using namespace corvalite;

// The program's source lines, as the runtime's messages name them.
constexpr int32_t kLineReadChosen = 223;
constexpr int32_t kLineReadText = 226;
constexpr int32_t kLineShowText = 227;
constexpr int32_t kLineListEntry = 259;

// StrBuild control words: one operand into a variable (a new registered heap string replacing
// the old value), and one operand into TargetWindow's text.
constexpr uint32_t kToVariable = 0xC0000001;
constexpr uint32_t kToWindow = 0x00001001;
constexpr uintptr_t kCurrentTemporary = 127;

uintptr_t Operand(const char* text) {
    return reinterpret_cast<uintptr_t>(text);
}

// Assigns the current temporary to a string variable.
void AssignTemporary(char*& variable) {
    variable =
        reinterpret_cast<char*>(StrBuild(kToVariable, {kCurrentTemporary, Operand(variable)}));
}

void Release(char*& variable) {
    FreeString(reinterpret_cast<intptr_t>(variable));
    variable = EmptyString();
}

// The chosen entry names one file exactly: a name holding '*' or '?' is no mask here (it would
// match another file that FileRead$ then could not open), and a folder, like a file deleted since
// the listing, is passed over.
bool IsFile(const char* name) {
    win::WIN32_FILE_ATTRIBUTE_DATA info;
    return win::GetFileAttributesExA(name, win::GetFileExInfoStandard, &info) &&
           (info.dwFileAttributes & win::FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

void FillFileList() {
    win::SendMessageA(hList, win::WM_SETREDRAW, win::FALSE, 0);
    win::SendMessageA(hList, win::LB_RESETCONTENT, 0, 0);
    const SearchCount found = FileSearch("*.as?");
    win::SendMessageA(hList, win::LB_INITSTORAGE, static_cast<win::WPARAM>(found.entries),
                      found.second);
    for (int32_t i = 0; i < found.entries; ++i) {
        CurrentLine = kLineListEntry;
        const StrDesc entry = ReadElement(kFilesArray, i);
        win::SendMessageA(hList, win::LB_ADDSTRING, 0, reinterpret_cast<win::LPARAM>(entry.text));
    }
    win::SendMessageA(hList, win::WM_SETREDRAW, win::TRUE, 0);
    win::SetFocus(hPushMe);
}

void ShowSelectedFile() {
    char* name = EmptyString();
    char* text = EmptyString();
    const auto selected = static_cast<int32_t>(win::SendMessageA(hList, win::LB_GETCURSEL, 0, 0));
    // Before any search has found a file there is no Files$ to read: nothing to show, as for
    // no selection.
    if (ArrayTable[kFilesArray] == 0) return;

    CurrentLine = kLineReadChosen;
    ReadElement(kFilesArray, selected);
    CurrentLine = kLineReadChosen;
    AssignTemporary(name);
    if (IsFile(name)) {
        win::SendMessageA(hStatic, win::WM_SETTEXT, 0, reinterpret_cast<win::LPARAM>(name));
        FileReadStr(name);
        CurrentLine = kLineReadText;
        AssignTemporary(text);
        TargetWindow = hRich;
        CurrentLine = kLineShowText;
        StrBuild(kToWindow, {Operand(text)});
        Release(text);
    }
    Release(name);
}

}  // namespace nettlepane
