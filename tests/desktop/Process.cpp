/*
 * Runs a program as a child process with its output in a file, for tests to watch, signal and
 * stop. The exit status is noted in isRunning, which signal, exitCode and the destructor go
 * through.
 */
#include "desktop/Process.h"

#include "desktop/files/PosixFile.h"

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace qv::test {

bool eventually(const std::function<bool()>& isTrue, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!isTrue()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

Process::Process(std::vector<std::string> command, std::filesystem::path file) : outputFile(std::move(file)) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    // O_CLOEXEC closes this descriptor in the program, while the copies made by dup2 stay open.
    const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);

    id = fork();
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execvp(arguments.front(), arguments.data());
        // _exit skips the exit handlers and buffers copied from the parent. 127 is what a shell
        // returns for a command it cannot find.
        _exit(127);
    }
    close(output);
    if (id < 0)
        throw std::runtime_error("cannot start " + command.front());
}

Process::~Process() {
    signal(SIGTERM);
    if (!eventually([this] { return !isRunning(); }, std::chrono::seconds(5))) {
        signal(SIGKILL);
        waitpid(id, nullptr, 0);
    }
}

void Process::signal(int number) {
    // Once waited for, the id may be given to another process, so nothing is sent then.
    if (isRunning())
        kill(id, number);
}

bool Process::isRunning() {
    // waitpid reports an exit just once, so the status is kept and not asked for again.
    if (int result = 0; !status && waitpid(id, &result, WNOHANG) == id)
        status = result;
    return !status;
}

std::optional<int> Process::exitCode() {
    // A program still running at the limit, or ended by a signal, has no exit code.
    if (!eventually([this] { return !isRunning(); }) || !WIFEXITED(*status))
        return std::nullopt;
    return WEXITSTATUS(*status);
}

std::string Process::output() const {
    return readFile(outputFile);
}

} // namespace qv::test
