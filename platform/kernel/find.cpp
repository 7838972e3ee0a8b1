// Directory searches. The whole directory is read, filtered and sorted when the search starts,
// because the order ("." and "..", then the upper-cased names) is not the order readdir gives.
#include "platform/kernel/find.hpp"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/kernel/code_page.hpp"
#include "platform/kernel/error.hpp"
#include "platform/kernel/handles.hpp"
#include "platform/kernel/mask.hpp"
#include "platform/kernel/paths.hpp"

namespace win {

namespace {

struct SearchObject final : detail::KernelObject {
    SearchObject() : KernelObject(Kind::kSearch) {}
    std::string directory;  // with its trailing slash, or empty for the current one
    std::vector<std::string> names;
    size_t next = 0;
};

std::string UpperKey(const std::string& name) {
    std::string key = name;
    for (char& c : key) c = static_cast<char>(UpperCp1252(static_cast<unsigned char>(c)));
    return key;
}

int DotRank(const std::string& name) {
    if (name == ".") return 0;
    if (name == "..") return 1;
    return 2;
}

void SortEntries(std::vector<std::string>& names) {
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(names.size());
    for (std::string& name : names) keyed.emplace_back(UpperKey(name), std::move(name));
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        int rankA = DotRank(a.second), rankB = DotRank(b.second);
        if (rankA != rankB) return rankA < rankB;
        // Unsigned bytes: ordinal order puts the accented letters after 'Z'.
        int order =
            std::memcmp(a.first.data(), b.first.data(), std::min(a.first.size(), b.first.size()));
        if (order != 0) return order < 0;
        if (a.first.size() != b.first.size()) return a.first.size() < b.first.size();
        return a.second < b.second;  // names that differ only in case keep a fixed order
    });
    names.clear();
    for (auto& pair : keyed) names.push_back(std::move(pair.second));
}

// Fills data for the next entry that still exists; false when none is left.
bool FillNext(SearchObject& search, WIN32_FIND_DATAA* data) {
    while (search.next < search.names.size()) {
        const std::string& name = search.names[search.next++];
        detail::EntryFacts facts;
        std::string path = (search.directory.empty() ? std::string() : search.directory) + name;
        if (!detail::FactsOf(path, name.c_str(), facts)) continue;  // removed since the start
        std::memset(data, 0, sizeof *data);
        detail::CopyFacts(facts, *data);
        size_t length = std::min(name.size(), sizeof data->cFileName - 1);
        std::memcpy(data->cFileName, name.data(), length);
        return true;
    }
    return false;
}

HANDLE Fail(DWORD error) {
    SetLastError(error);
    return INVALID_HANDLE_VALUE;
}

}  // namespace

HANDLE FindFirstFileA(const char* pattern, WIN32_FIND_DATAA* data) {
    if (pattern == nullptr || data == nullptr) return Fail(ERROR_INVALID_PARAMETER);
    std::string path = detail::PosixPath(pattern);
    if (path.empty()) return Fail(ERROR_FILE_NOT_FOUND);
    size_t slash = path.find_last_of('/');
    auto search = std::make_unique<SearchObject>();
    if (slash != std::string::npos) search->directory = path.substr(0, slash + 1);
    std::string mask = path.substr(slash == std::string::npos ? 0 : slash + 1);
    if (mask.empty()) return Fail(ERROR_FILE_NOT_FOUND);
    detail::Mask compiled(mask);
    std::string directory = search->directory.empty() ? "." : search->directory;

    if (!compiled.HasWildcards()) {
        // A name that exists as given is the whole result: no need to read the directory.
        search->names.push_back(mask);
        if (FillNext(*search, data)) return detail::Register(search.release());
        search->names.clear();  // it may still exist under another spelling of its case
        search->next = 0;
    }
    {
        DIR* listing = ::opendir(directory.c_str());
        if (listing == nullptr) return Fail(detail::PathError(errno, directory + "/x"));
        // The root, the one directory that is its own parent, has no "." or "..", as on Windows.
        struct stat self, parent;
        bool root = ::stat(directory.c_str(), &self) == 0 &&
                    ::stat((directory + "/..").c_str(), &parent) == 0 &&
                    self.st_dev == parent.st_dev && self.st_ino == parent.st_ino;
        while (dirent* entry = ::readdir(listing)) {
            std::string name = entry->d_name;
            if (root && (name == "." || name == "..")) continue;
            if (compiled.Matches(name)) search->names.push_back(std::move(name));
        }
        ::closedir(listing);
        SortEntries(search->names);
    }
    if (!FillNext(*search, data)) return Fail(ERROR_FILE_NOT_FOUND);
    return detail::Register(search.release());
}

BOOL FindNextFileA(HANDLE handle, WIN32_FIND_DATAA* data) {
    detail::KernelObject* object = detail::Lookup(handle);
    if (object == nullptr || object->kind != detail::KernelObject::Kind::kSearch) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (data == nullptr) {
        SetLastError(ERROR_NOACCESS);
        return FALSE;
    }
    if (!FillNext(*static_cast<SearchObject*>(object), data)) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    return TRUE;
}

BOOL FindClose(HANDLE handle) {
    detail::KernelObject* object = detail::Lookup(handle);
    if (object == nullptr || object->kind != detail::KernelObject::Kind::kSearch ||
        detail::Unregister(handle) == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    delete object;
    return TRUE;
}

}  // namespace win
