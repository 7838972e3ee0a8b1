/*
 * Creates a uniquely named directory under the system temporary path, writes test files into it in
 * binary mode and can make it the current directory. The destructor first returns to the
 * remembered directory, then removes the tree, reporting failure only through an ignored error
 * code.
 */
#include "tests/support/temp_dir.hpp"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nettlepane-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so the string then holds the created path.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // Leaving first keeps the process out of a deleted directory; previous_ is empty unless Enter
    // ran.
    if (!previous_.empty()) (void)chdir(previous_.c_str());
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::File(std::string_view name) const { return path_ + "/" + std::string(name); }

std::string TempDir::Write(std::string_view name, std::string_view contents) const {
    std::string full = File(name);
    // Binary mode writes contents byte for byte, zero bytes included.
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    return full;
}

void TempDir::Enter() {
    previous_ = std::filesystem::current_path().string();
    std::filesystem::current_path(path_);
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    // A file that cannot be opened inserts nothing, leaving the result empty.
    all << in.rdbuf();
    return all.str();
}

}  // namespace testing_support
