// fuzz/chain_fuzz.cpp: the string routines chained through temporaries as a program would chain
// them: whole-file reads, zero fills and replacement lists consumed by substrings, trimming, case,
// search, comparison, number parsing and formatting, pins and every form of the building engine.
// A plain model keeps the text of each temporary as a std::string, and every step is checked
// against it.
//
// Input: four texts, each ended by a zero byte; four files, each a length byte and that many
// bytes; then the program, one operation byte and its argument bytes after another (missing
// argument bytes read as 0).
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/text_models.hpp"
#include "platform/kernel/case_map.hpp"
#include "platform/ui/window.hpp"
#include "runtime/arrays/array_table.hpp"
#include "runtime/arrays/element.hpp"
#include "runtime/core/heap.hpp"
#include "runtime/core/start.hpp"
#include "runtime/files/file_slots.hpp"
#include "runtime/numbers/format.hpp"
#include "runtime/numbers/parse.hpp"
#include "runtime/strings/build.hpp"
#include "runtime/strings/case.hpp"
#include "runtime/strings/compare.hpp"
#include "runtime/strings/deferred.hpp"
#include "runtime/strings/search.hpp"
#include "runtime/strings/substrings.hpp"
#include "runtime/strings/temporaries.hpp"
#include "runtime/strings/temporaries_text.hpp"

namespace {

using namespace corvalite;

void Check(bool ok) {
    if (!ok) std::abort();
}

uintptr_t Addr(const void* at) {
    return reinterpret_cast<uintptr_t>(at);
}

std::string UpToZero(std::string_view text) {
    return std::string(text.substr(0, text.find('\0')));
}

// A folder of the target's own for the files it reads and writes, and the console's output.
struct Folder {
    std::filesystem::path path;
    Folder() {
        char name[] = "/tmp/chain_fuzz.XXXXXX";
        path = mkdtemp(name);
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::string File(std::string_view name) const { return (path / name).string(); }
};

std::string ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What the model knows of one temporary.
struct Temp {
    std::string text;
    bool usable = true;       // its text may still be read (not freed, not overwritten)
    bool terminated = false;  // a zero byte follows its text, so its address reads as text
    bool owned = false;       // its text is its own: a buffer form may write into it
    int element = -1;         // read from this element of the array
};

constexpr int kElements = 4;
constexpr int kMostSteps = 48;
constexpr uint32_t kMostListed = (kScratchSizedEnd - kScratchWrap) / sizeof(uintptr_t) - 16;
constexpr uint64_t kLargestReplaced = 8u << 20;

class Program {
public:
    Program(const uint8_t* data, size_t size, const Folder& folder)
        : at_(data), end_(data + size), folder_(folder) {}

    void Run() {
        for (int i = 0; i < 4; ++i) texts_.push_back(Part());
        for (int i = 0; i < 4; ++i) {
            const std::string name = folder_.File("file" + std::to_string(i));
            std::ofstream(name, std::ios::binary | std::ios::trunc) << Bytes(Byte());
            names_.push_back(name);
            files_.push_back(ReadFile(name));
        }
        array_ = CreateArray(kArray, kElements, nullptr);
        elements_.assign(kElements, std::string());
        Check(OpenWrite(kSlot, folder_.File("written").c_str(), 'w') != win::INVALID_HANDLE_VALUE);
        window_ = win::CreateWindowExA(0, "static", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                                       nullptr);
        TargetWindow = window_;
        std::ofstream(folder_.File("console"), std::ios::trunc).flush();

        // Each step may copy texts of a mebibyte: a bounded program keeps an input quick.
        for (int steps = 0; at_ < end_ && steps < kMostSteps; ++steps) Step(Byte() % 18);

        CloseFile(kSlot);
        TargetWindow = nullptr;
        win::DestroyWindow(window_);
        Check(ReadFile(folder_.File("written")) == written_);
        Check(ReadFile(folder_.File("console")) == console_);
        EraseArray(kArray);
    }

private:
    static constexpr int32_t kArray = 3;
    static constexpr int32_t kSlot = 4;

    uint8_t Byte() { return at_ < end_ ? *at_++ : 0; }
    uint32_t Word() { return Byte() | uint32_t{Byte()} << 8; }
    std::string Bytes(size_t count) {
        std::string part;
        while (count-- != 0 && at_ < end_) part += static_cast<char>(*at_++);
        return part;
    }
    std::string Part() {
        std::string part;
        while (at_ < end_ && *at_ != 0) part += static_cast<char>(*at_++);
        if (at_ < end_) ++at_;
        return part;
    }

    // The newest temporaries the model vouches for: the current one and the one before it.
    Temp* Top(size_t back = 0) {
        if (temps_.size() <= back) return nullptr;
        Temp& temp = temps_[temps_.size() - 1 - back];
        return temp.usable ? &temp : nullptr;
    }
    void Push(Temp temp) {
        temps_.push_back(std::move(temp));
        // Older ones may be overwritten by the scratch's turn or freed with their entry.
        if (temps_.size() > 2) temps_.front().usable = false;
        if (temps_.size() > 2) temps_.pop_front();
    }
    void ForgetAll() {
        for (Temp& temp : temps_) temp.usable = false;
    }
    // After a call that may or may not have stepped the ring forward.
    void Produced(int32_t indexBefore, Temp temp) {
        if (TempIndex == indexBefore && !temps_.empty()) {
            temps_.back() = std::move(temp);
        } else {
            Push(std::move(temp));
        }
    }

    // An address operand: a text of the input, or the address of the current or the previous
    // temporary (a deferred record's own address among them), with the text it reads as.
    struct Text {
        const char* at;
        std::string model;
    };
    Text AddressOperand(uint8_t choice) {
        const size_t back = choice & 1;
        Temp* temp = Top(back);
        if ((choice & 2) != 0 && temp != nullptr && temp->terminated) {
            const int32_t index = back == 0 ? TempIndex : (TempIndex <= 1 ? 15 : TempIndex - 1);
            return {TempRing[index].text, UpToZero(temp->text)};
        }
        const std::string& text = texts_[(choice >> 2) & 3];
        return {text.c_str(), text};
    }
    // A text kept unchanged for the rest of the input, since records hold its address.
    const char* Keep(std::string text) {
        kept_.push_back(std::move(text));
        return kept_.back().c_str();
    }

    void Step(uint8_t op) {
        switch (op) {
            case 0:
                return FileRead();
            case 1:
                return New();
            case 2:
                return Replace();
            case 3:
                return MidOfCurrent();
            case 4:
                return MidOfAddress();
            case 5:
                return Trim();
            case 6:
                return Case();
            case 7:
                return Search();
            case 8:
                return Compare();
            case 9:
                return ParseNumber();
            case 10:
                return FormatNumber();
            case 11:
                return Pin();
            case 12:
                return BuildVariable();
            case 13:
                return ReadOne();
            case 14:
                return BuildElement();
            case 15:
                return BuildBuffer();
            case 16:
                return BuildOutput(Byte() % 3);
            default:
                return Pin();
        }
    }

    void FileRead() {
        const size_t k = Byte() & 3;
        const StrDesc& temp = FileReadStr(names_[k].c_str());
        Check(temp.length == static_cast<int32_t>(files_[k].size()));
        Push({files_[k], true, true, true});
    }

    void New() {
        const uint8_t scale = Byte();
        // Mostly short; now and then far past what the scratch holds.
        const int32_t n = 1 + static_cast<int32_t>(Word() * ((scale & 7) == 0 ? 16u : 1u));
        Check(NewStr(n).length == n + 1);
        Push({std::string(static_cast<size_t>(n) + 1, '\0'), true, true, true});
    }

    void Replace() {
        const Text source = AddressOperand(Byte());
        const std::string& from = texts_[Byte() & 3];
        const std::string pattern = from.substr(0, 1 + Byte() % 3);
        const std::string& replacement = texts_[Byte() & 3];
        const uint32_t flags = (Byte() & 7) | uint32_t{static_cast<uint8_t>(Byte() & 3)} << 8;
        // A list past the scratch is a fatal error, not a finding; results of many megabytes,
        // grown step after step, only make the fuzzer slow (the replacing fuzzer takes those).
        uint32_t count = 0;
        const size_t kept =
            text_models::ReplaceAll(source.model, pattern, "", flags & 7, flags >> 8, &count).size();
        if (count > kMostListed || kept + uint64_t{count} * replacement.size() > kLargestReplaced)
            return;
        std::string want =
            text_models::ReplaceAll(source.model, pattern, replacement, flags & 7, flags >> 8);
        const StrDesc& temp = ReplaceStr(source.at, Keep(pattern), replacement.c_str(), flags);
        Check(temp.length == static_cast<int32_t>(want.size()));
        Push({std::move(want), true, true, true});
    }

    // Mid$'s choice of a part, from its contract.
    static std::string_view Part(std::string_view text, int32_t count, int32_t position) {
        if (count == 0 || position == 0) return {};
        if (position < 0) {
            if (count < 0 || static_cast<size_t>(count) > text.size()) return text;
            return text.substr(text.size() - static_cast<size_t>(count));
        }
        if (static_cast<size_t>(position) > text.size()) return {};
        const size_t rest = text.size() - static_cast<size_t>(position) + 1;
        const size_t length = count < 0 || static_cast<size_t>(count) > rest ? rest : count;
        return text.substr(static_cast<size_t>(position) - 1, length);
    }
    // Odd bytes give -64..63, even ones the same steps of 997, to reach into long texts.
    int32_t Signed() {
        const auto small = static_cast<int8_t>(Byte());
        return (small & 1) != 0 ? small >> 1 : (small >> 1) * 997;
    }

    void MidOfCurrent() {
        Temp* top = Top();
        const int32_t count = Signed();
        const int32_t position = Signed();
        if (top == nullptr) return;
        const int32_t before = TempIndex;
        const StrDesc part = MidStr(127, count, position);
        Check(TempIndex == before);
        const std::string want(Part(top->text, count, position));
        Check(part.length == static_cast<int32_t>(want.size()));
        *top = {want, true, false, false, -1};
    }

    void MidOfAddress() {
        const Text text = AddressOperand(Byte());
        const int32_t count = Signed();
        const int32_t position = Signed();
        const int32_t before = TempIndex;
        const StrDesc part = MidStr(Addr(text.at), count, position);
        const std::string want(Part(text.model, count, position));
        Check(part.length == static_cast<int32_t>(want.size()));
        Produced(before, {want, true, false, false, -1});
    }

    void Trim() {
        const Text text = AddressOperand(Byte());
        const uint32_t flags = Byte() & 3;
        std::string_view want = text.model;
        const auto blank = [](char c) { return static_cast<signed char>(c) <= 32; };
        if ((flags & kTrimRight) != 0) {
            while (!want.empty() && blank(want.back())) want.remove_suffix(1);
        }
        if ((flags & kTrimLeft) != 0) {
            while (!want.empty() && blank(want.front())) want.remove_prefix(1);
        }
        Check(std::string_view(TrimStr(text.at, flags)) == want);
        // A result that may not fit the scratch is a pin, released after seven more.
        const bool inScratch = want.size() + 1 <= kScratchSizedEnd - kScratchWrap;
        Push({std::string(want), inScratch, inScratch, inScratch, -1});
    }

    void Case() {
        const Text text = AddressOperand(Byte());
        const bool upper = (Byte() & 1) != 0;
        std::string want = text.model;
        if (upper) {
            win::CharUpperBuffA(want.data(), static_cast<win::DWORD>(want.size()));
        } else {
            win::CharLowerBuffA(want.data(), static_cast<win::DWORD>(want.size()));
        }
        char* block = UpperLowerStr(text.at, upper ? 1 : 0);
        Check(std::string_view(block) == want && TempRing[TempIndex].text == block);
        // Each conversion keeps a registered string; released here, its temporary is gone.
        FreeString(static_cast<intptr_t>(Addr(block)));
        Push({want, false});
    }

    // Instr's answer, from its contract: the text is read up to its first zero.
    static int32_t Find(std::string_view text, std::string_view pattern, int32_t start,
                        uint32_t flags) {
        const int64_t length = static_cast<int64_t>(text.size());
        const int64_t m = static_cast<int64_t>(pattern.size());
        if (m == 0) return 0;
        const auto fits = [&](int64_t p) { return p >= 1 && p + m - 1 <= length; };
        const auto at = [&](int64_t p) {
            return fits(p) &&
                   text_models::OccursAt(text, static_cast<size_t>(p - 1), pattern, flags);
        };
        if ((flags & kBackwards) != 0) {
            const int64_t e = start >= 1 ? start : length + 1;
            for (int64_t p = m == 1 ? e - 1 : e - 2; p >= 1; --p) {
                if (at(p)) return static_cast<int32_t>(p);
            }
            return 0;
        }
        for (int64_t p = start >= 1 ? start : 1; p <= length; ++p) {
            if (at(p)) return static_cast<int32_t>(p);
        }
        return 0;
    }

    // An Instr operand: the current temporary (127) or an address.
    struct SearchOperand {
        uintptr_t value;
        std::string model;
        bool ok;
    };
    SearchOperand SearchOperandOf(uint8_t choice, size_t back) {
        if ((choice & 1) != 0) {
            Temp* temp = Top(back);
            if (temp == nullptr || !temp->terminated) return {0, "", false};
            return {127, UpToZero(temp->text), true};
        }
        const Text text = AddressOperand(choice >> 1);
        return {Addr(text.at), text.model, true};
    }

    void Search() {
        const uint8_t textChoice = Byte();
        const uint8_t patternChoice = Byte();
        const uint32_t flags = Byte() & (kFoldCase | kFoldFirst | kWholeWord | kBackwards);
        const uint8_t startChoice = Byte();
        const bool both = (textChoice & 1) != 0 && (patternChoice & 1) != 0;
        // With both as temporaries the text is the previous one and the pattern the current.
        const SearchOperand text = SearchOperandOf(textChoice, both ? 1 : 0);
        const SearchOperand pattern = SearchOperandOf(patternChoice, 0);
        if (!text.ok || !pattern.ok) return;
        const int32_t length = static_cast<int32_t>(text.model.size());
        const int32_t start = (startChoice & 1) != 0 ? -1 : 1 + (startChoice >> 1) % (length + 1);
        const Match match = Instr(start, text.value, pattern.value, flags);
        Check(match.position == Find(text.model, pattern.model, start, flags));
        Check(InstrPos == match.position);
        if (both) {
            temps_.pop_back();  // the ring stepped back to the text's temporary
        }
    }

    void Compare() {
        const Text a = AddressOperand(Byte());
        const Text b = AddressOperand(Byte());
        const int32_t fold = Byte() & 1;
        size_t i = 0;
        const auto folded = [&](uint8_t c) { return fold != 0 ? c | 32 : c; };
        while (i < a.model.size() && i < b.model.size() &&
               folded(text_models::At(a.model, i)) == folded(text_models::At(b.model, i))) {
            ++i;
        }
        const int32_t x = i < a.model.size() ? text_models::At(a.model, i) : 0;
        const int32_t y = i < b.model.size() ? text_models::At(b.model, i) : 0;
        const Comparison got = StrCompare(a.at, b.at, fold);
        Check(got.difference == x - y && got.index == static_cast<int32_t>(i));
    }

    // The number routines are checked against themselves on a plain copy of the model's text:
    // what is checked here is that a temporary reads as its text.
    void ParseNumber() {
        const uint8_t choice = Byte();
        Temp* top = Top();
        const bool current = (choice & 1) != 0 && top != nullptr;
        const Text text = current ? Text{nullptr, top->text} : AddressOperand(choice >> 1);
        if (text.model.find('\0') != std::string::npos) return;
        const NumParse got = TextToNum(current ? 127 : Addr(text.at), 0, kNumInt32);
        const NumParse want = TextToNum(Addr(text.model.c_str()), 0, kNumInt32);
        Check(got.value == want.value && got.taken == want.taken);
    }

    void FormatNumber() {
        const uint8_t choice = Byte();
        const auto value = static_cast<int32_t>(Word() | Word() << 16);
        Temp* top = Top();
        const bool current = (choice & 1) != 0 && top != nullptr;
        const Text format =
            current ? Text{nullptr, UpToZero(top->text)} : AddressOperand(choice >> 1);
        const intptr_t argument =
            current ? kTemporaryFormat : static_cast<intptr_t>(Addr(format.at));
        const std::string got = NumToTextStr(argument, OperandField(1, kInt32), Int32Word(value));
        Push({got, true, true, true});
        const char* plain = Keep(format.model);
        const std::string want = NumToTextStr(static_cast<intptr_t>(Addr(plain)),
                                              OperandField(1, kInt32), Int32Word(value));
        Check(got == want);
        Push({want, true, true, true});
    }

    void Pin() {
        Temp* top = Top();
        if (top == nullptr) return;
        const char* pin = TempPin();
        Check(std::memcmp(pin, top->text.data(), top->text.size()) == 0 &&
              pin[top->text.size()] == '\0');
    }

    // Up to three operands: the newest temporaries (127, oldest first), constants and addresses.
    struct Operands {
        std::vector<uintptr_t> values;
        std::string joined;
        size_t temps = 0;
    };
    Operands OperandsOf(size_t most) {
        const uint8_t shape = Byte();
        const size_t count = 1 + shape % 3;
        Operands operands;
        std::vector<uint8_t> kinds;
        for (size_t i = 0; i < count; ++i) kinds.push_back(Byte());
        for (uint8_t kind : kinds) operands.temps += (kind & 3) == 0 && operands.temps < most;
        if (temps_.size() < operands.temps) operands.temps = temps_.size();
        for (size_t k = 0; k < operands.temps; ++k) {
            if (Top(k) == nullptr) operands.temps = k;
        }
        size_t tempsLeft = operands.temps;
        for (uint8_t kind : kinds) {
            if ((kind & 3) == 0 && tempsLeft != 0) {
                operands.values.push_back(127);
                operands.joined += Top(--tempsLeft)->text;
            } else if ((kind & 3) == 1) {
                const uintptr_t code = 1 + (kind >> 2) % 7;
                operands.values.push_back(code);
                operands.joined +=
                    std::string(ConstStrings[code].text, Magnitude(ConstStrings[code].length));
            } else {
                const Text text = AddressOperand(kind >> 2);
                operands.values.push_back(Addr(text.at));
                operands.joined += text.model;
            }
        }
        return operands;
    }
    static uint32_t Count(const Operands& operands) {
        return static_cast<uint32_t>(operands.values.size());
    }

    void BuildVariable() {
        Operands operands = OperandsOf(2);
        operands.values.push_back(Addr(EmptyString()));
        const uintptr_t built =
            StrBuild(kBuildHeap | kBuildVariable | (Count(operands) - 1), operands.values.data());
        const char* text = reinterpret_cast<const char*>(built);
        Check(std::memcmp(text, operands.joined.data(), operands.joined.size()) == 0);
        Check(text[operands.joined.size()] == '\0' && text[operands.joined.size() + 1] == '\0');
        FreeString(static_cast<intptr_t>(built));
    }

    void ReadOne() {
        const int e = Byte() % kElements;
        const StrDesc read = ReadElement(kArray, e);
        const std::string& want = elements_[static_cast<size_t>(e)];
        Check(std::string_view(read.text != nullptr ? read.text : "", Magnitude(read.length)) ==
              want);
        Push({want, true, false, false, e});
    }

    void BuildElement() {
        const Operands operands = OperandsOf(1);
        Temp* destination = Top(operands.temps);
        if (destination == nullptr || destination->element < 0) return;
        const int e = destination->element;
        StrBuild(kBuildHeap | Count(operands), operands.values.data());
        const StrDesc& element = Elements(array_)[e];
        Check(std::string_view(element.text, Magnitude(element.length)) == operands.joined);
        elements_[static_cast<size_t>(e)] = operands.joined;
        // The element's old text, which temporaries may still point into, is freed.
        ForgetAll();
    }

    void BuildBuffer() {
        const Operands operands = OperandsOf(1);
        Temp* destination = Top(operands.temps);
        if (destination == nullptr || !destination->owned) return;
        const int32_t index =
            operands.temps == 0 ? TempIndex : (TempIndex <= 1 ? 15 : TempIndex - 1);
        const int32_t before = TempIndex;
        StrBuild((kBuildBufferKind << kBuildKindShift) | Count(operands), operands.values.data());
        std::string& buffer = destination->text;
        const size_t count = std::min(buffer.size(), operands.joined.size());
        buffer.replace(0, count, operands.joined.substr(0, count));
        const StrDesc& entry = TempRing[index];
        Check(Magnitude(entry.length) == buffer.size() &&
              std::memcmp(entry.text, buffer.data(), buffer.size()) == 0);
        // Records that read the buffer's old bytes no longer stand for what the model says.
        for (Temp& temp : temps_) temp.usable = &temp == destination;
        if (TempIndex != before) Push({std::string(), false});
    }

    int RedirectOutput() {
        std::fflush(stdout);
        const int saved = dup(STDOUT_FILENO);
        const int file = open(folder_.File("console").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        dup2(file, STDOUT_FILENO);
        close(file);
        return saved;
    }
    static void RestoreOutput(int saved) {
        dup2(saved, STDOUT_FILENO);
        close(saved);
    }

    // The window, file and console forms: working space that the next producer may overwrite.
    void BuildOutput(uint8_t form) {
        const Operands operands = OperandsOf(2);
        const int32_t before = TempIndex;
        static constexpr uint32_t kForms[] = {kBuildWindowKind << kBuildKindShift,
                                              static_cast<uint32_t>(kSlot + 1) << kBuildFileShift,
                                              0};
        // The console form writes to standard output: what it prints goes to a file while it runs.
        const int console = form == 2 ? RedirectOutput() : -1;
        StrBuild(kForms[form] | Count(operands), operands.values.data());
        if (console >= 0) RestoreOutput(console);
        if (form == 0) Check(WindowText() == UpToZero(operands.joined));
        if (form == 1) written_ += operands.joined;
        if (form == 2) console_ += UpToZero(operands.joined);
        if (TempIndex != before) Push({std::string(), false});
    }

    std::string WindowText() const {
        std::string text(static_cast<size_t>(win::GetWindowTextLengthA(window_)) + 1, '\0');
        text.resize(static_cast<size_t>(win::GetWindowTextA(window_, text.data(),
                                                            static_cast<int>(text.size()))));
        return text;
    }

    const uint8_t* at_;
    const uint8_t* end_;
    const Folder& folder_;
    std::vector<std::string> texts_;
    std::vector<std::string> names_;
    std::vector<std::string> files_;
    std::deque<std::string> kept_;
    std::deque<Temp> temps_;
    ArrayHeader* array_ = nullptr;
    std::vector<std::string> elements_;
    win::HWND window_ = nullptr;
    std::string written_;
    std::string console_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Folder folder;
    Program(data, size, folder).Run();
    return 0;
}
