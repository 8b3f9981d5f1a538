/*
 * Runs a shell command as a child whose standard input and output are one end of a socket pair,
 * while the test talks through the other. The child's status is collected once and remembered, and
 * signals are sent only before that.
 */
#include "support/process.h"

#include <algorithm>
#include <csignal>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

std::filesystem::path buildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

Process::Process(const std::string& command) {
    // `exec` replaces the shell, so that `id_` is the command itself and signals reach it.
    const std::string script = "exec " + command;
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (id_ = fork()) < 0)
        throw std::runtime_error("cannot start " + command);
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        execlp("sh", "sh", "-c", script.c_str(), nullptr);
        _exit(127);
    }
    // With this copy left open, reading would never see the end of the child's output.
    close(ends[1]);
    socket_ = ends[0];
}

Process::~Process() {
    stop(SIGTERM);
    close(socket_);
}

void Process::writeLine(const std::string& line) const {
    const std::string text = line + '\n';
    // Without `MSG_NOSIGNAL`, writing to a child that has ended would kill the test by SIGPIPE.
    send(socket_, text.data(), text.size(), MSG_NOSIGNAL);
}

std::optional<std::string> Process::readLine(std::optional<std::chrono::milliseconds> patience) const {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + patience.value_or(milliseconds());
    // Whether a byte has come before the deadline; without one, it waits as long as it takes.
    const auto arrives = [&] {
        const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
        pollfd socket{.fd = socket_, .events = POLLIN};
        return poll(&socket, 1, patience ? static_cast<int>(std::max<decltype(left)>(left, 0)) : -1) == 1;
    };
    std::string line;
    // Reads single bytes, so nothing after the newline is taken from the next call. The deadline
    // covers the whole line.
    for (char next = 0; arrives() && read(socket_, &next, 1) == 1; line += next)
        if (next == '\n') return line;
    return std::nullopt;
}

std::vector<std::string> Process::readAll() const {
    shutdown(socket_, SHUT_WR);
    std::vector<std::string> lines;
    while (const auto line = readLine()) lines.push_back(*line);
    return lines;
}

bool Process::ended() {
    // Once collected, the child must not be waited for again, or its status would be lost.
    return ended_ = ended_ || waitpid(id_, &status_, WNOHANG) == id_;
}

std::optional<int> Process::exitCode() {
    ended_ = ended_ || waitpid(id_, &status_, 0) == id_;
    return WIFEXITED(status_) ? std::optional(WEXITSTATUS(status_)) : std::nullopt;
}

void Process::stop(int signal) {
    if (!ended()) kill(id_, signal);
    exitCode();
}

void Process::cutOff() const {
    if (!ended_) kill(id_, SIGKILL);
}
