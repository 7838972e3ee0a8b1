// Attributes and time stamps of files, and the system clock.
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <cerrno>
#include <cstring>

#include "platform/kernel/error.hpp"
#include "platform/kernel/file.hpp"
#include "platform/kernel/handles.hpp"
#include "platform/kernel/paths.hpp"

namespace win {

namespace {

// Gregorian rule: 2000 is a leap year, 1900 is not.
bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, since it indexes kDays directly; February alone depends on the
    // year.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to the date (proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t year, unsigned month, unsigned day) {
    // Counts the year from March, so the leap day falls at the year's end; January and February
    // belong to the year before.
    year -= month <= 2;
    // Floor division, so negative years fall into the era below zero; each era is 400 years, or
    // 146097 days.
    int64_t era = (year >= 0 ? year : year - 399) / 400;
    auto yearOfEra = static_cast<unsigned>(year - era * 400);
    // March gives day 0 and January day 306, the first of month 10.
    unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // Trace 1970-01-01: year 1969, era 4, yearOfEra 369, dayOfYear 306, dayOfEra 135080. 584388 +
    // 135080 − 719468 = 0, the reference day.
    return era * 146097 + static_cast<int64_t>(dayOfEra) - 719468;
}

}  // namespace

BOOL GetFileAttributesExA(const char* name, GET_FILEEX_INFO_LEVELS level, void* info) {
    if (name == nullptr || info == nullptr || level != GetFileExInfoStandard) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string path = detail::PosixPath(name);
    if (path.empty()) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    size_t slash = path.find_last_of('/');
    // The last component points into path's buffer, so path must stay unchanged while FactsOf uses
    // it.
    const char* own = path.c_str() + (slash == std::string::npos ? 0 : slash + 1);
    detail::EntryFacts facts;
    if (!detail::FactsOf(path, own, facts)) {
        SetLastError(detail::PathError(errno, path));
        return FALSE;
    }
    // Only GetFileExInfoStandard reaches here, so info is a WIN32_FILE_ATTRIBUTE_DATA.
    detail::CopyFacts(facts, *static_cast<WIN32_FILE_ATTRIBUTE_DATA*>(info));
    return TRUE;
}

BOOL SetFileTime(HANDLE handle, const FILETIME* creation, const FILETIME* access,
                 const FILETIME* write) {
    detail::FileObject* file = detail::FileFromHandle(handle);
    if (file == nullptr) return FALSE;
    // A standard input handle holds only GENERIC_READ, so it fails here.
    if (!(file->access & GENERIC_WRITE)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    // The creation time cannot be set on Linux: it is accepted and left as the file system has it.
    (void)creation;
    // A null time, and the two special values 0 and all ones, leave that time unchanged.
    auto toSpec = [](const FILETIME* time) {
        timespec spec{};
        spec.tv_nsec = UTIME_OMIT;
        if (time == nullptr) return spec;
        bool zero = time->dwLowDateTime == 0 && time->dwHighDateTime == 0;
        bool ones = time->dwLowDateTime == 0xFFFFFFFFu && time->dwHighDateTime == 0xFFFFFFFFu;
        return zero || ones ? spec : detail::TimespecFromFileTime(*time);
    };
    // futimens takes the access time first, then the modification time; UTIME_OMIT in tv_nsec
    // keeps either as it is.
    timespec times[2] = {toSpec(access), toSpec(write)};
    if (::futimens(file->fd, times) != 0) {
        SetLastError(ErrorFromErrno(errno));
        return FALSE;
    }
    return TRUE;
}

void GetSystemTime(SYSTEMTIME* time) {
    if (time == nullptr) return;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    struct tm parts;
    ::gmtime_r(&now.tv_sec, &parts);
    time->wYear = static_cast<WORD>(parts.tm_year + 1900);
    time->wMonth = static_cast<WORD>(parts.tm_mon + 1);
    time->wDayOfWeek = static_cast<WORD>(parts.tm_wday);
    time->wDay = static_cast<WORD>(parts.tm_mday);
    time->wHour = static_cast<WORD>(parts.tm_hour);
    time->wMinute = static_cast<WORD>(parts.tm_min);
    time->wSecond = static_cast<WORD>(parts.tm_sec);
    // Nanoseconds are truncated to whole milliseconds, never rounded up to 1000.
    time->wMilliseconds = static_cast<WORD>(now.tv_nsec / 1000000);
}

// The chain short-circuits, so wMonth is range-checked before DaysInMonth indexes with it; this
// also rejects 29 February in 1900.
BOOL SystemTimeToFileTime(const SYSTEMTIME* time, FILETIME* fileTime) {
    // The day of the week is ignored; every other field must name a real instant from 1601 on.
    if (time == nullptr || fileTime == nullptr || time->wYear < 1601 || time->wYear > 30827 ||
        time->wMonth < 1 || time->wMonth > 12 || time->wDay < 1 ||
        time->wDay > DaysInMonth(time->wYear, time->wMonth) || time->wHour > 23 ||
        time->wMinute > 59 || time->wSecond > 59 || time->wMilliseconds > 999) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // 1601-01-01 lies 134774 days before 1970, so the difference counts days since 1601.
    int64_t days = DaysFromCivil(time->wYear, time->wMonth, time->wDay) - DaysFromCivil(1601, 1, 1);
    int64_t seconds = days * 86400 + time->wHour * 3600 + time->wMinute * 60 + time->wSecond;
    // A tick is 100 ns, so 10000000 per second and 10000 per millisecond. 1970-01-01 gives
    // 11644473600 seconds, or 116444736000000000 ticks.
    auto ticks = static_cast<uint64_t>(seconds) * 10000000u + time->wMilliseconds * 10000u;
    // Splits the 64-bit tick count into the low and high halves of FILETIME.
    fileTime->dwLowDateTime = static_cast<DWORD>(ticks);
    fileTime->dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    return TRUE;
}

}  // namespace win
