/*
 * Runs a command-line program, waits for it and returns what it printed, or throws ToolError.
 * runTool forks a child that sends both its output streams into one pipe, while a second pipe
 * reports a failed exec. The parent drains the output, then checks the second pipe, then collects
 * the exit status. toolVersion builds on it and turns a failure into a plain word.
 */
#include "AudioTool.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace bake {
namespace {

// The longest tool output kept for an error message; the end of the output is where tools say what failed.
constexpr std::size_t kKeptOutput = 2000;

std::string tail(const std::string& text) {
    std::string trimmed = text.size() > kKeptOutput ? text.substr(text.size() - kKeptOutput) : text;
    while (!trimmed.empty() && (trimmed.back() == '\n' || trimmed.back() == ' ')) trimmed.pop_back();
    return trimmed;
}

std::string readAll(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
            // Interrupted reads are tried again; on another error the text read so far is
            // returned.
            text.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            return text;
        }
    }
}

}  // namespace

std::string runTool(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    // execvp finds the end of the arguments by this null pointer.
    args.push_back(nullptr);

    int output[2];
    int execFailure[2];  // closed on a successful exec; carries errno otherwise
    if (pipe(output) != 0) throw ToolError(argv[0] + ": cannot make a pipe");
    if (pipe2(execFailure, O_CLOEXEC) != 0) {
        close(output[0]);
        close(output[1]);
        throw ToolError(argv[0] + ": cannot make a pipe");
    }
    pid_t child = fork();
    if (child == 0) {
        close(output[0]);
        close(execFailure[0]);
        int devNull = open("/dev/null", O_RDONLY);
        dup2(devNull, STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        execvp(args[0], args.data());
        // Saved at once, because a later call may overwrite errno.
        int error = errno;
        ssize_t ignored = write(execFailure[1], &error, sizeof error);
        (void)ignored;
        // Ends the child without flushing stream buffers or running exit handlers copied from the
        // parent.
        _exit(127);
    }
    // While the parent holds a write end open, its reads would never see the end of the output.
    close(output[1]);
    close(execFailure[1]);
    if (child < 0) {
        close(output[0]);
        close(execFailure[0]);
        throw ToolError(argv[0] + ": cannot start a process");
    }
    // Reading has to come before waiting: a child that fills the pipe blocks until someone reads
    // it, and would never exit.
    std::string printed = readAll(output[0]);
    close(output[0]);
    int error = 0;
    // A successful exec closes the pipe, so the read returns 0 bytes.
    bool execFailed = read(execFailure[0], &error, sizeof error) == sizeof error;
    close(execFailure[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (execFailed) throw ToolError(argv[0] + ": cannot run it (" + std::strerror(error) + ")");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::string how = WIFEXITED(status) ? "exit code " + std::to_string(WEXITSTATUS(status)) : "crashed";
        throw ToolError(argv[0] + " failed (" + how + "): " + tail(printed));
    }
    return printed;
}

// Returns the first line printed. A tool that is not installed gives "absent", so a settings
// string can still be built.
std::string toolVersion(const std::vector<std::string>& argv) {
    try {
        std::string printed = runTool(argv);
        return printed.substr(0, printed.find('\n'));
    } catch (const ToolError&) {
        return "absent";
    }
}

}  // namespace bake
