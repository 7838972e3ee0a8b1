// platform/kernel/types.hpp: the Windows scalar types, records and constants that the kernel
// calls use. Values are the documented Windows ones; addresses and handles are pointer-width.
#pragma once
#include <cstdint>

namespace win {

using BOOL = int32_t;
using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = uint32_t;
using LONG = int32_t;
using LONGLONG = int64_t;
using WCHAR = char16_t;
using HANDLE = void*;
using HMODULE = void*;
using HINSTANCE = void*;
using LCID = uint32_t;

// TRUE and FALSE are BOOL values, a 32-bit integer, not C++ bool.
constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;
// MAX_PATH counts the terminator, so cFileName holds at most 259 characters.
constexpr DWORD MAX_PATH = 260;

// The handle value a failed open or search returns.
inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(intptr_t{-1});

// The two 32-bit halves share storage with the 64-bit whole. LowPart comes first, so on x86
// HighPart 1 with LowPart 0 reads as a QuadPart of 4294967296.
union LARGE_INTEGER {
    struct {
        DWORD LowPart;
        LONG HighPart;
    } u;
    LONGLONG QuadPart;
};

// 100-nanosecond intervals since 1601-01-01 UTC.
struct FILETIME {
    // The low half comes first; the whole count is (dwHighDateTime << 32) | dwLowDateTime, as
    // TimespecFromFileTime builds it.
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};

// Every field is a 16-bit WORD.
struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};

// The first six fields match WIN32_FILE_ATTRIBUTE_DATA in name and order, so the CopyFacts
// template fills both records.
struct WIN32_FIND_DATAA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    // A 64-bit size is split high and low. For example, 5368709120 bytes gives nFileSizeHigh 1 and
    // nFileSizeLow 1073741824.
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    char cFileName[MAX_PATH];
    char cAlternateFileName[14];
};

struct WIN32_FILE_ATTRIBUTE_DATA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
};

// This enum has a single level.
enum GET_FILEEX_INFO_LEVELS { GetFileExInfoStandard = 0 };

// Access rights, sharing, dispositions and attributes for CreateFileA.
constexpr DWORD GENERIC_READ = 0x80000000u;
// Access rights take the top bits and sharing the low ones. AcquireShareLocks tests each with a
// bitwise and.
constexpr DWORD GENERIC_WRITE = 0x40000000u;
constexpr DWORD FILE_SHARE_READ = 1;
constexpr DWORD FILE_SHARE_WRITE = 2;
// Dispositions are whole values from 1 to 5, not flags, so they are compared rather than combined.
constexpr DWORD CREATE_NEW = 1;
constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD OPEN_ALWAYS = 4;
constexpr DWORD TRUNCATE_EXISTING = 5;
// Attributes combine with or. FactsOf sets DIRECTORY or ARCHIVE and may add READONLY and HIDDEN.
constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01;
constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x02;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x20;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;

// SetFilePointer origins and its failure value.
constexpr DWORD FILE_BEGIN = 0;
constexpr DWORD FILE_CURRENT = 1;
constexpr DWORD FILE_END = 2;
// Both are 0xFFFFFFFF, the largest DWORD, so a real low half of that value reads the same.
constexpr DWORD INVALID_SET_FILE_POINTER = 0xFFFFFFFFu;
constexpr DWORD INVALID_FILE_SIZE = 0xFFFFFFFFu;

// HeapAlloc flags.
constexpr DWORD HEAP_ZERO_MEMORY = 0x08;

// Standard handles for GetStdHandle.
constexpr DWORD STD_INPUT_HANDLE = static_cast<DWORD>(-10);
// The standard handle numbers are small negative ints held in a DWORD: -11 becomes 0xFFFFFFF5.
constexpr DWORD STD_OUTPUT_HANDLE = static_cast<DWORD>(-11);
constexpr DWORD STD_ERROR_HANDLE = static_cast<DWORD>(-12);

// FormatMessageA flags.
constexpr DWORD FORMAT_MESSAGE_IGNORE_INSERTS = 0x200;
// These flags combine with or.
constexpr DWORD FORMAT_MESSAGE_FROM_SYSTEM = 0x1000;

// The error codes the layer maps errno values to.
constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_INVALID_FUNCTION = 1;
constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
constexpr DWORD ERROR_PATH_NOT_FOUND = 3;
constexpr DWORD ERROR_TOO_MANY_OPEN_FILES = 4;
constexpr DWORD ERROR_ACCESS_DENIED = 5;
// The string loads set this for any module other than the program's.
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr DWORD ERROR_INVALID_DATA = 13;
constexpr DWORD ERROR_OUTOFMEMORY = 14;
constexpr DWORD ERROR_NO_MORE_FILES = 18;
constexpr DWORD ERROR_WRITE_PROTECT = 19;
constexpr DWORD ERROR_SHARING_VIOLATION = 32;
constexpr DWORD ERROR_HANDLE_EOF = 38;
constexpr DWORD ERROR_NOT_SUPPORTED = 50;
constexpr DWORD ERROR_FILE_EXISTS = 80;
// The string loads set this for a null buffer or a bufferMax below 1, and SearchPathA sets it for
// a null or empty name.
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_BROKEN_PIPE = 109;
constexpr DWORD ERROR_DISK_FULL = 112;
// GetModuleFileNameA sets this both for a null or zero-size buffer and for a path it had to cut.
constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;
constexpr DWORD ERROR_INVALID_NAME = 123;
// GetModuleHandleA and GetModuleFileNameA set this for any module but the program's.
constexpr DWORD ERROR_MOD_NOT_FOUND = 126;
constexpr DWORD ERROR_NEGATIVE_SEEK = 131;
constexpr DWORD ERROR_DIR_NOT_EMPTY = 145;
constexpr DWORD ERROR_BUSY = 170;
constexpr DWORD ERROR_ALREADY_EXISTS = 183;
constexpr DWORD ERROR_FILENAME_EXCED_RANGE = 206;
constexpr DWORD ERROR_DIRECTORY = 267;
constexpr DWORD ERROR_MR_MID_NOT_FOUND = 317;  // no text for a message number
constexpr DWORD ERROR_NOACCESS = 998;
constexpr DWORD ERROR_INVALID_FLAGS = 1004;
constexpr DWORD ERROR_NO_UNICODE_TRANSLATION = 1113;
// The codes of the window calls.
constexpr DWORD ERROR_INVALID_WINDOW_HANDLE = 1400;
constexpr DWORD ERROR_INVALID_MENU_HANDLE = 1401;
constexpr DWORD ERROR_INVALID_ACCEL_HANDLE = 1403;
constexpr DWORD ERROR_TLW_WITH_WSCHILD = 1406;
constexpr DWORD ERROR_CANNOT_FIND_WND_CLASS = 1407;
constexpr DWORD ERROR_CLASS_ALREADY_EXISTS = 1410;
constexpr DWORD ERROR_CONTROL_ID_NOT_FOUND = 1421;
// The string loads report 1813 when no table is registered and 1814 when the id is missing or its
// text empty.
constexpr DWORD ERROR_RESOURCE_TYPE_NOT_FOUND = 1813;
constexpr DWORD ERROR_RESOURCE_NAME_NOT_FOUND = 1814;

}  // namespace win
