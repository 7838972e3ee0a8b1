// Path spelling, error choice for paths, and stat results in the layer's terms.
#include "platform/kernel/paths.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/kernel/error.hpp"

namespace win::detail {

namespace {

// 100-ns intervals from 1601-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochInFileTime = 116444736000000000LL;
constexpr int64_t kTicksPerSecond = 10000000;

bool IsDirectory(const std::string& path) {
    struct stat facts;
    return ::stat(path.c_str(), &facts) == 0 && S_ISDIR(facts.st_mode);
}

}  // namespace

std::string PosixPath(const char* name) {
    std::string path = name;
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    return path;
}

DWORD PathError(int errnoValue, const std::string& path) {
    if (errnoValue == ENOTDIR) return ERROR_PATH_NOT_FOUND;
    if (errnoValue != ENOENT) return ErrorFromErrno(errnoValue);
    if (path.empty()) return ERROR_PATH_NOT_FOUND;
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ERROR_FILE_NOT_FOUND;
    std::string directory = slash == 0 ? "/" : path.substr(0, slash);
    return IsDirectory(directory) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
}

FILETIME FileTimeFromTimespec(const timespec& time) {
    int64_t ticks = kUnixEpochInFileTime + static_cast<int64_t>(time.tv_sec) * kTicksPerSecond +
                    time.tv_nsec / 100;
    if (ticks < 0) ticks = 0;  // before 1601: not representable
    auto value = static_cast<uint64_t>(ticks);
    return {static_cast<DWORD>(value), static_cast<DWORD>(value >> 32)};
}

timespec TimespecFromFileTime(const FILETIME& time) {
    uint64_t value = (uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
    // Unsigned: a FILETIME holds at most 2^64 - 1 ticks, which fits a signed 64-bit after /10^7.
    int64_t seconds =
        static_cast<int64_t>(value / kTicksPerSecond) - kUnixEpochInFileTime / kTicksPerSecond;
    timespec result{};
    result.tv_sec = static_cast<time_t>(seconds);
    result.tv_nsec = static_cast<long>((value % kTicksPerSecond) * 100);
    return result;
}

bool FactsOf(const std::string& path, const char* name, EntryFacts& facts) {
    struct statx x;
    unsigned mask = STATX_BASIC_STATS | STATX_BTIME;
    if (::statx(AT_FDCWD, path.c_str(), 0, mask, &x) != 0 &&
        (errno != ENOENT || ::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, mask, &x) != 0)) {
        return false;
    }
    auto spec = [](const statx_timestamp& t) {
        timespec s{};
        s.tv_sec = static_cast<time_t>(t.tv_sec);
        s.tv_nsec = static_cast<long>(t.tv_nsec);
        return s;
    };
    bool directory = S_ISDIR(x.stx_mode);
    DWORD attributes = directory ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
    // Read-only as the owner's permission says; the current user's rights may differ (root).
    if (!directory && (x.stx_mode & S_IWUSR) == 0) attributes |= FILE_ATTRIBUTE_READONLY;
    if (name[0] == '.' && std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) {
        attributes |= FILE_ATTRIBUTE_HIDDEN;
    }
    facts.attributes = attributes;
    facts.lastAccess = FileTimeFromTimespec(spec(x.stx_atime));
    facts.lastWrite = FileTimeFromTimespec(spec(x.stx_mtime));
    // File systems without a birth time report the last change of the data as the creation.
    facts.creation =
        (x.stx_mask & STATX_BTIME) ? FileTimeFromTimespec(spec(x.stx_btime)) : facts.lastWrite;
    facts.size = directory ? 0 : x.stx_size;
    return true;
}

}  // namespace win::detail
