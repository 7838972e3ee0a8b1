// tests/support/temp_dir.hpp: a fresh directory for a test's files, removed afterwards.
#pragma once
#include <string>
#include <string_view>

namespace testing_support {

class TempDir {
public:
    TempDir();  // a new empty directory under the system's temporary directory
    ~TempDir();  // removes it with everything in it
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // path() + "/" + name
    std::string File(std::string_view name) const;
    // Writes contents to name (created or truncated) and returns its full path.
    std::string Write(std::string_view name, std::string_view contents) const;
    // Makes it the current directory until the object dies.
    void Enter();

private:
    std::string path_;
    std::string previous_;
};

// The whole contents of a file, or "" when it cannot be read.
std::string ReadWholeFile(const std::string& path);

}  // namespace testing_support
