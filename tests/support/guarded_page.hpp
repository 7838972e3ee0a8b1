// tests/support/guarded_page.hpp: readable pages followed by an unreadable one, so that a test
// can end a text exactly at the boundary and any read past it faults.
#pragma once
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace testing_support {

class GuardedPage {
public:
    explicit GuardedPage(size_t readablePages = 1)
        : size_(readablePages * static_cast<size_t>(sysconf(_SC_PAGESIZE))) {
        const size_t guard = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        void* at = mmap(nullptr, size_ + guard, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (at == MAP_FAILED) throw std::runtime_error("mmap");
        base_ = static_cast<char*>(at);
        if (mprotect(base_ + size_, guard, PROT_NONE) != 0) throw std::runtime_error("mprotect");
    }
    ~GuardedPage() { munmap(base_, size_ + static_cast<size_t>(sysconf(_SC_PAGESIZE))); }
    GuardedPage(const GuardedPage&) = delete;
    GuardedPage& operator=(const GuardedPage&) = delete;

    char* Begin() const { return base_; }
    char* End() const { return base_ + size_; }  // first unreadable byte
    size_t Size() const { return size_; }  // of the readable part

    // Places text and its terminator so that the terminator is the page's last byte.
    char* PlaceAtEnd(std::string_view text) const {
        char* at = End() - 1 - text.size();
        std::memcpy(at, text.data(), text.size());
        at[text.size()] = '\0';
        return at;
    }

private:
    size_t size_;
    char* base_ = nullptr;
};

}  // namespace testing_support
