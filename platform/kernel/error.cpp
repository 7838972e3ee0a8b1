// POSIX side of the last-error slot, the errno translation and the system's message texts.
#include "platform/kernel/error.hpp"

#include <cerrno>
#include <cstring>

namespace win {

namespace {

// One slot per thread, so an error set by a call on one thread never replaces what another thread
// is about to read with GetLastError. Each thread's slot starts at ERROR_SUCCESS.
thread_local DWORD lastError = ERROR_SUCCESS;

// One row of the message table: a Windows error code and its text. The text points at a string
// literal that lives for the whole program, so pointers handed out from it stay valid.
struct MessageText {
    DWORD code;
    const char* text;
};

// The English texts the system shows for the codes this layer produces.
constexpr MessageText kMessages[] = {
    {ERROR_SUCCESS, "The operation completed successfully.\r\n"},
    {ERROR_INVALID_FUNCTION, "Incorrect function.\r\n"},
    {ERROR_FILE_NOT_FOUND, "The system cannot find the file specified.\r\n"},
    {ERROR_PATH_NOT_FOUND, "The system cannot find the path specified.\r\n"},
    {ERROR_TOO_MANY_OPEN_FILES, "The system cannot open the file.\r\n"},
    {ERROR_ACCESS_DENIED, "Access is denied.\r\n"},
    {ERROR_INVALID_HANDLE, "The handle is invalid.\r\n"},
    {ERROR_NOT_ENOUGH_MEMORY,
     "Not enough memory resources are available to process this command.\r\n"},
    {ERROR_INVALID_DATA, "The data is invalid.\r\n"},
    {ERROR_OUTOFMEMORY,
     "Not enough memory resources are available to complete this operation.\r\n"},
    {ERROR_NO_MORE_FILES, "There are no more files.\r\n"},
    {ERROR_WRITE_PROTECT, "The media is write protected.\r\n"},
    {ERROR_SHARING_VIOLATION,
     "The process cannot access the file because it is being used by another process.\r\n"},
    {ERROR_HANDLE_EOF, "Reached the end of the file.\r\n"},
    {ERROR_NOT_SUPPORTED, "The request is not supported.\r\n"},
    {ERROR_FILE_EXISTS, "The file exists.\r\n"},
    {ERROR_INVALID_PARAMETER, "The parameter is incorrect.\r\n"},
    {ERROR_BROKEN_PIPE, "The pipe has been ended.\r\n"},
    {ERROR_DISK_FULL, "There is not enough space on the disk.\r\n"},
    {ERROR_INSUFFICIENT_BUFFER, "The data area passed to a system call is too small.\r\n"},
    {ERROR_INVALID_NAME, "The filename, directory name, or volume label syntax is incorrect.\r\n"},
    {ERROR_MOD_NOT_FOUND, "The specified module could not be found.\r\n"},
    {ERROR_NEGATIVE_SEEK,
     "An attempt was made to move the file pointer before the beginning of the file.\r\n"},
    {ERROR_DIR_NOT_EMPTY, "The directory is not empty.\r\n"},
    {ERROR_BUSY, "The requested resource is in use.\r\n"},
    {ERROR_ALREADY_EXISTS, "Cannot create a file when that file already exists.\r\n"},
    {ERROR_FILENAME_EXCED_RANGE, "The filename or extension is too long.\r\n"},
    {ERROR_DIRECTORY, "The directory name is invalid.\r\n"},
    {ERROR_NOACCESS, "Invalid access to memory location.\r\n"},
    {ERROR_INVALID_FLAGS, "Invalid flags.\r\n"},
    {ERROR_NO_UNICODE_TRANSLATION,
     "No mapping for the Unicode character exists in the target multi-byte code page.\r\n"},
    {ERROR_INVALID_WINDOW_HANDLE, "Invalid window handle.\r\n"},
    {ERROR_INVALID_MENU_HANDLE, "Invalid menu handle.\r\n"},
    {ERROR_INVALID_ACCEL_HANDLE, "Invalid accelerator table handle.\r\n"},
    {ERROR_TLW_WITH_WSCHILD, "Cannot create a top-level child window.\r\n"},
    {ERROR_CANNOT_FIND_WND_CLASS, "Cannot find window class.\r\n"},
    {ERROR_CLASS_ALREADY_EXISTS, "Class already exists.\r\n"},
    {ERROR_CONTROL_ID_NOT_FOUND, "Control ID not found.\r\n"},
    {ERROR_RESOURCE_TYPE_NOT_FOUND,
     "The specified resource type cannot be found in the image file.\r\n"},
    {ERROR_RESOURCE_NAME_NOT_FOUND,
     "The specified resource name cannot be found in the image file.\r\n"},
};

// Linear search of kMessages in table order, where the first row with a matching code wins.
// Returns nullptr for a code without a row, which FormatMessageA reports as
// ERROR_MR_MID_NOT_FOUND.
const char* TextOf(DWORD code) {
    for (const MessageText& m : kMessages) {
        if (m.code == code) return m.text;
    }
    return nullptr;
}

}  // namespace

// Reads only the calling thread's slot. Nothing here clears it, so it holds whatever the last
// SetLastError on this thread stored, even after later calls that succeeded without setting it.
DWORD GetLastError() {
    return lastError;
}

void SetLastError(DWORD code) {
    lastError = code;
}

// Several errno values collapse onto one Windows code, so the original errno cannot be recovered
// from the result.
DWORD ErrorFromErrno(int errnoValue) {
    switch (errnoValue) {
        // Zero gives success, so translating an errno that no failing call set yields
        // ERROR_SUCCESS rather than an error.
        case 0:
            return ERROR_SUCCESS;
        case ENOENT:
            return ERROR_FILE_NOT_FOUND;
        // A path component that is not a directory is reported as a bad directory name, not as a
        // missing path.
        case ENOTDIR:
            return ERROR_DIRECTORY;
        case EACCES:
        case EPERM:
        // Opening a directory as a file is refused as access denied, the same code CreateFileA
        // returns itself when fstat shows a directory.
        case EISDIR:
        case ENXIO:   // a socket, or a FIFO that no one reads, opened as a file
        case ENODEV:  // a device without its driver
            return ERROR_ACCESS_DENIED;
        case EBADF:
            return ERROR_INVALID_HANDLE;
        case ENOMEM:
            return ERROR_NOT_ENOUGH_MEMORY;
        case EMFILE:
        case ENFILE:
            return ERROR_TOO_MANY_OPEN_FILES;
        case EROFS:
            return ERROR_WRITE_PROTECT;
        case ETXTBSY:
        case EBUSY:
            return ERROR_SHARING_VIOLATION;
        case EAGAIN:  // a pipe or device that would have to wait
            return ERROR_BUSY;
        case EEXIST:
            return ERROR_FILE_EXISTS;
        case EINVAL:
            return ERROR_INVALID_PARAMETER;
        case EFAULT:
            return ERROR_NOACCESS;
        case EPIPE:
            return ERROR_BROKEN_PIPE;
        case ENOSPC:
        // An exceeded quota and a file grown past its limit are both reported as a full disk.
        case EDQUOT:
        case EFBIG:
            return ERROR_DISK_FULL;
        case EILSEQ:
            return ERROR_INVALID_NAME;
        case ENAMETOOLONG:
            return ERROR_FILENAME_EXCED_RANGE;
        case ENOTEMPTY:
            return ERROR_DIR_NOT_EMPTY;
        case ENOTSUP:
            return ERROR_NOT_SUPPORTED;
        default:
            return ERROR_INVALID_FUNCTION;
    }
}

DWORD FormatMessageA(DWORD flags, const void* /*source*/, DWORD code, DWORD /*language*/,
                     char* buffer, DWORD size, void* /*arguments*/) {
    // Only the system-message form is served, and the source and arguments parameters are never
    // read.
    if ((flags & FORMAT_MESSAGE_FROM_SYSTEM) == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the buffer argument would be the address of a pointer
    // to fill; nothing here allocates messages, so that form is refused rather than written over.
    constexpr DWORD kAllocateBuffer = 0x100;
    if (flags & kAllocateBuffer) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return 0;
    }
    const char* text = TextOf(code);
    if (text == nullptr) {
        SetLastError(ERROR_MR_MID_NOT_FOUND);
        return 0;
    }
    // Every text has a character; a buffer with room for the terminator alone holds none of it.
    if (buffer == nullptr || size < 2) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    // Truncation keeps the first size - 1 characters. Example: size 10 with ERROR_ACCESS_DENIED
    // copies "Access is", 9 characters, puts the terminator at index 9 and returns 9. The trailing
    // "\r\n" is lost whenever the text is cut.
    size_t length = std::strlen(text);
    if (length > size - 1) length = size - 1;
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    // The count excludes the terminator. On success the last error is left as it was, so callers
    // must judge success by a nonzero return, not by GetLastError.
    return static_cast<DWORD>(length);
}

}  // namespace win
