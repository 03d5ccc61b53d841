#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace qv::test {

// Asks again and again, in real time; false if the answer was no to the end.
[[nodiscard]] bool eventually(const std::function<bool()>& isTrue,
                              std::chrono::seconds limit = std::chrono::seconds(60));

// Another program, with both of its outputs in one file. It ends with this object, or with the test.
class Process {
public:
    Process(std::vector<std::string> command, std::filesystem::path outputFile);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void signal(int number);
    bool isRunning();
    // Waits for the end. Nothing if it does not come, or if a signal brought it about.
    std::optional<int> exitCode();
    std::string output() const;

private:
    std::filesystem::path outputFile;
    pid_t id = 0;
    std::optional<int> status;
};

} // namespace qv::test
