// fuzz/text_to_num_fuzz.cpp: TextToNum on any bytes, into every destination type, read both as a
// zero-terminated text and as a counted temporary. Each copy has exactly the room its reading
// may use, so AddressSanitizer reports any read past it. The eight-digit reading must agree with
// its character-at-a-time twin, also with the text ending at an unreadable page.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "runtime/numbers/format.hpp"
#include "runtime/numbers/parse.hpp"
#include "runtime/numbers/parse_digits.hpp"
#include "runtime/strings/temporaries.hpp"
#include "tests/support/number_twins.hpp"

using namespace corvalite;

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

// A readable page followed by an unreadable one, made once.
char* PageEnd() {
    static char* const end = [] {
        const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        void* at =
            mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        Check(at != MAP_FAILED);
        char* base = static_cast<char*>(at);
        Check(mprotect(base + page, page, PROT_NONE) == 0);
        return base + page;
    }();
    return end;
}

// Both readings of the text at `at` into every type: results and stored bytes agree.
void CheckTwin(const char* at) {
    Check(testing_support::FirstTypeReadDifferently(at) < 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::unique_ptr<char[]> terminated(new char[size + 1]);
    std::memcpy(terminated.get(), data, size);
    terminated[size] = 0;
    std::unique_ptr<char[]> counted(new char[size ? size : 1]);
    std::memcpy(counted.get(), data, size);

    const NumParse whole = TextToNum(reinterpret_cast<uintptr_t>(terminated.get()), 0, kNumInt32);
    if (whole.taken == kNumError) {
        Check(whole.value == kNumError);
    } else {
        Check(whole.taken >= 0);
        const int32_t base = whole.taken >> 8;
        if (size < 256)
            Check(base <= kBaseHex && (whole.taken & 255) <= static_cast<int32_t>(size));
    }

    // The counted reading sees the same text: it must agree, up to any zero byte in it.
    StrDesc& entry = TempStep(1);
    entry.text = counted.get();
    entry.length = static_cast<int32_t>(size);
    const NumParse viaTemporary = TextToNum(127, 0, kNumInt32);
    Check(viaTemporary.value == whole.value && viaTemporary.taken == whole.taken);

    // A leading blank sends any text past the one-pass reading of the plain decimal shape into
    // the full reader: both must agree, one character further on.
    std::unique_ptr<char[]> shifted(new char[size + 2]);
    shifted[0] = ' ';
    std::memcpy(shifted.get() + 1, data, size);
    shifted[size + 1] = 0;
    for (int32_t type : {kNumInt32, kNumDouble, kNumExtended}) {
        unsigned char plainValue[16] = {};
        unsigned char fullValue[16] = {};
        const NumParse plain = TextToNum(reinterpret_cast<uintptr_t>(terminated.get()),
                                         reinterpret_cast<uintptr_t>(plainValue), type);
        const NumParse full = TextToNum(reinterpret_cast<uintptr_t>(shifted.get()),
                                        reinterpret_cast<uintptr_t>(fullValue), type);
        if (plain.taken == kNumError) {
            Check(full.taken == kNumError);
        } else {
            Check(full.taken == plain.taken + 1 && full.value == plain.value);
            Check(std::memcmp(plainValue, fullValue, sizeof plainValue) == 0);
        }
    }

    CheckTwin(terminated.get());
    // At the page's end, where eight bytes at once would cross into the unreadable page.
    if (size < 256) {
        char* at = PageEnd() - 1 - size;
        std::memcpy(at, data, size);
        at[size] = 0;
        CheckTwin(at);
    }

    unsigned char target[16];
    for (int32_t type = 1; type <= 7; ++type) {
        std::memset(target, 0xA5, sizeof target);
        const bool toRegister =
            type == kNumRegisterDouble || type == kNumRegisterInt64 || type == kNumRegisterInt64b;
        const uintptr_t destination =
            toRegister ? SseWord(type % 8) : reinterpret_cast<uintptr_t>(target);
        const NumParse got =
            TextToNum(reinterpret_cast<uintptr_t>(terminated.get()), destination, type);
        Check(got.taken == whole.taken);
        if (got.taken == kNumError) {
            Check(got.value == kNumError);
            for (unsigned char b : target) Check(b == 0xA5);
        } else {
            Check(got.value == 0);
        }
    }
    return 0;
}
