// SearchPathA: a name looked up in a list of directories.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/kernel/error.hpp"
#include "platform/kernel/file.hpp"
#include "platform/kernel/paths.hpp"

namespace win {

namespace {

// With an error_code, current_path does not throw. A failure, such as a removed current directory,
// gives an empty string, which the search skips as a directory.
std::string CurrentDirectory() {
    std::error_code error;
    std::string here = std::filesystem::current_path(error).string();
    return error ? std::string() : here;
}

// Empty pieces are dropped, so doubled or trailing separators add nothing; for example, "a;;b"
// gives "a" and "b". The loop ends once start passes size + 1.
void Split(const std::string& list, char separator, std::vector<std::string>& into) {
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(separator, start);
        if (end == std::string::npos) end = list.size();
        if (end > start) into.push_back(list.substr(start, end - start));
        start = end + 1;
    }
}

// The program's directory, the current one, then PATH (separated by colons, as the OS keeps it).
std::vector<std::string> DefaultDirectories() {
    std::vector<std::string> directories;
    std::string program = detail::ModulePath();
    size_t slash = program.find_last_of('/');
    // The trailing slash is kept, so no second one is added when candidates are built.
    if (slash != std::string::npos) directories.push_back(program.substr(0, slash + 1));
    directories.push_back(CurrentDirectory());
    if (const char* path = std::getenv("PATH")) Split(path, ':', directories);
    return directories;
}

std::string FullPath(const std::string& path) {
    std::filesystem::path full(path);
    // lexically_normal resolves . and .. by spelling alone and follows no links.
    if (full.is_relative()) full = std::filesystem::path(CurrentDirectory()) / full;
    return full.lexically_normal().string();
}

bool Exists(const std::string& path) {
    struct stat facts;
    return ::stat(path.c_str(), &facts) == 0;
}

}  // namespace

DWORD SearchPathA(const char* pathList, const char* name, const char* extension, DWORD bufferSize,
                  char* buffer, char** filePart) {
    if (name == nullptr || name[0] == '\0') {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // The extension is added only when the part after the last separator has no dot, so a dot in a
    // directory name does not count. For example, "dir.d\tool" with ".exe" becomes
    // "dir.d/tool.exe".
    std::string wanted = detail::PosixPath(name);
    size_t nameStart = wanted.find_last_of('/');
    nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
    if (extension != nullptr && wanted.find('.', nameStart) == std::string::npos) {
        wanted += extension;
    }

    std::vector<std::string> candidates;
    // name is non-empty, so wanted[0] exists. An absolute name is tried alone, whatever the
    // directory list says.
    if (wanted[0] == '/') {
        candidates.push_back(wanted);
    } else {
        std::vector<std::string> directories;
        if (pathList != nullptr) {
            // A caller's list is separated by semicolons and may use backslashes; the default list
            // uses PATH's colons.
            Split(detail::PosixPath(pathList), ';', directories);
        } else {
            directories = DefaultDirectories();
        }
        for (const std::string& directory : directories) {
            // The current folder, once removed, has no name and holds nothing.
            if (directory.empty()) continue;
            candidates.push_back(directory + (directory.back() == '/' ? "" : "/") + wanted);
        }
    }
    for (const std::string& candidate : candidates) {
        // The first existing candidate in list order wins. Because only stat is asked, a directory
        // of that name counts too.
        if (!Exists(candidate)) continue;
        std::string full = FullPath(candidate);
        // Too long for the buffer: the size it needs, terminator included, and nothing written.
        if (buffer == nullptr || full.size() >= bufferSize)
            return static_cast<DWORD>(full.size() + 1);
        std::memcpy(buffer, full.c_str(), full.size() + 1);
        // filePart points into the caller's buffer, at the name after the last slash.
        if (filePart != nullptr) {
            size_t last = full.find_last_of('/');
            *filePart = buffer + (last == std::string::npos ? 0 : last + 1);
        }
        return static_cast<DWORD>(full.size());
    }
    SetLastError(ERROR_FILE_NOT_FOUND);
    return 0;
}

}  // namespace win
