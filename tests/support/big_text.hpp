// tests/support/big_text.hpp: zero-terminated texts of gigabytes that cost a few pages: one block
// of filler bytes is mapped privately over and over, so a text reads as the filler everywhere,
// and only the pages a test writes to (the terminator's, and any it places bytes in) are copied.
#pragma once
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace testing_support {

// Every byte an instrumented routine reads is checked against its shadow: a scan of gigabytes
// then takes tens of seconds, and tests keep such scans to the plain build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

class BigText {
public:
    // length filler bytes followed by a zero byte.
    BigText(uint64_t length, char filler) : length_(length) {
        const int fd = memfd_create("filler", 0);
        if (fd < 0 || ftruncate(fd, kBlock) != 0) throw std::runtime_error("memfd");
        void* block = mmap(nullptr, kBlock, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (block == MAP_FAILED) throw std::runtime_error("mmap filler");
        std::memset(block, filler, kBlock);
        munmap(block, kBlock);

        size_ = (length + 1 + kBlock - 1) / kBlock * kBlock;
        void* at =
            mmap(nullptr, size_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (at == MAP_FAILED) throw std::runtime_error("mmap reserve");
        base_ = static_cast<char*>(at);
        for (uint64_t offset = 0; offset < size_; offset += kBlock) {
            if (mmap(base_ + offset, kBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED, fd,
                     0) == MAP_FAILED) {
                close(fd);
                munmap(base_, size_);
                throw std::runtime_error("mmap block");
            }
        }
        close(fd);  // the mappings keep the block alive
        base_[length] = '\0';
    }
    ~BigText() { munmap(base_, size_); }
    BigText(const BigText&) = delete;
    BigText& operator=(const BigText&) = delete;

    char* Text() const { return base_; }
    uint64_t Length() const { return length_; }
    // Places bytes at an offset (they get a page of their own).
    void Put(uint64_t offset, const char* bytes) {
        std::memcpy(base_ + offset, bytes, std::strlen(bytes));
    }

private:
    static constexpr uint64_t kBlock = uint64_t{2} << 20;  // 2 MiB: 2,049 mappings for 4 GiB

    uint64_t length_;
    uint64_t size_ = 0;
    char* base_ = nullptr;
};

}  // namespace testing_support
