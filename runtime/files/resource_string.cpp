// runtime/files/resource_string.cpp: a string resource of the program as a temporary.
#include "runtime/files/resource_string.hpp"

#include "platform/kernel/process.hpp"
#include "platform/kernel/resources.hpp"
#include "runtime/core/fatal.hpp"
#include "runtime/strings/temporaries.hpp"

namespace corvalite {

namespace {

constexpr int kBufferMax = kResourceStringMax + 1;  // in characters, the terminator's included

}  // namespace

char* ResStringStr(int32_t id) {
    char* at = ScratchNext();
    const win::HMODULE module = win::GetModuleHandleA(nullptr);
    int32_t characters = 0;
    int32_t bytesPerCharacter = 1;
    if (id >= 0) {
        characters = win::LoadStringA(module, static_cast<win::UINT>(id), at, kBufferMax);
    } else {
        // Negated unsigned, so that the smallest id has a magnitude too (it names no string).
        const win::UINT wideId = 0u - static_cast<win::UINT>(id);
        characters =
            win::LoadStringW(module, wideId, reinterpret_cast<win::WCHAR*>(at), kBufferMax);
        bytesPerCharacter = 2;
    }
    ApiCheck(characters);
    if (characters == 0) {
        // The box lets other messages run, and they may have used the scratch: the empty text,
        // with a terminator for either width, goes where the free position is now.
        at = ScratchNext();
        at[0] = '\0';
        at[1] = '\0';
    }
    return TempCommit(at + characters * bytesPerCharacter, 1).text;
}

}  // namespace corvalite
