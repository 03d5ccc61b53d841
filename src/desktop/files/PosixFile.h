#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace qv {

// An open file or folder. Every failure is a std::system_error.
class PosixFile {
public:
    PosixFile(const std::filesystem::path& path, int openFlags);
    // Opens an entry of this folder.
    PosixFile(const PosixFile& folder, const std::string& name, int openFlags);
    ~PosixFile();
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;

    bool isRegularFile() const;
    std::size_t size() const;
    // Fewer bytes only where the file ends.
    std::string read(std::size_t offset, std::size_t count) const;
    void write(std::string_view bytes) const;
    void sync() const;
    // Waits at most `patience` for other holders of the lock, and keeps it until the file is closed.
    void lock(std::chrono::milliseconds patience) const;

    // In a folder: removes an entry, a link itself and not what it leads to. An absent entry is no failure.
    void remove(const std::string& name) const;
    void rename(const std::string& from, const std::string& to) const;

private:
    // `folder` is a folder's descriptor, or AT_FDCWD for the working folder.
    PosixFile(int folder, const char* name, int openFlags);

    int descriptor;
};

std::string readFile(const std::filesystem::path& path);

// However the program or the disk fails, the file holds either its old contents or the new. The new is a
// regular file of its folder, whatever link, pipe or file stood at its name or at its temporary name; a
// folder standing at either fails the save.
void replaceFile(const std::filesystem::path& path, std::string_view contents);

// Appends to a regular file of its folder, made if it is missing. Where a link, a pipe, a folder or anything
// else but a regular file stands at its name, nothing is written or waited for: it returns false, or throws
// what the system says if it cannot open that.
bool appendToRegularFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace qv
