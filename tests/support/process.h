#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

/// Where the tests and the game's programs were built.
std::filesystem::path buildFolder();

/// A shell command that runs beside the test, and never outlives it. The test holds the other end of its
/// standard input and output.
class Process {
public:
    explicit Process(const std::string& command);
    Process(const Process&) = delete;
    ~Process();

    void writeLine(const std::string& line) const;
    /// Waits for a line; nothing once the output has ended, or when none has come within `patience`.
    std::optional<std::string> readLine(std::optional<std::chrono::milliseconds> patience = {}) const;
    /// Ends its input, and reads the rest of its output.
    std::vector<std::string> readAll() const;

    bool ended();
    bool succeeded() { return ended() && status_ == 0; }
    /// Waits for its end; nothing if a signal brought that about.
    std::optional<int> exitCode();
    /// Sends the signal, and waits for its end.
    void stop(int signal);
    /// Kills it at once, whatever it is doing; `stop` or the end of this object still waits for its end.
    void cutOff() const;

private:
    pid_t id_ = 0;
    int socket_ = 0;
    int status_ = 0;
    bool ended_ = false;
};
