#pragma once
// Runs the real smilelink binary with pipes on stdin and stdout, speaks the automation
// port's JSON lines, and gives up after a timeout so a hung program fails its test instead
// of hanging the suite. Its stderr goes to a file, shown when the test fails.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class SmileProcess {
public:
    static constexpr std::chrono::seconds kTimeout{30};

    // Starts `binary` with `args`; stderr is appended to `stderrPath`.
    SmileProcess(const std::vector<std::string>& args, const std::string& stderrPath,
                 const std::string& binary = SMILE_BINARY);
    ~SmileProcess();
    SmileProcess(const SmileProcess&) = delete;
    SmileProcess& operator=(const SmileProcess&) = delete;

    void SendLine(const std::string& line);
    // The next line on stdout, or nothing on timeout or end of output.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout = kTimeout);
    // Sends a command and parses its reply; a missing or non-JSON reply is a null json
    // (and a test failure).
    nlohmann::json Command(const nlohmann::json& cmd);
    // The exit code once the program ends, or nothing if it does not end in time.
    std::optional<int> WaitExit(std::chrono::milliseconds timeout = kTimeout);
    // Ends the program at once, as a crash would (SIGKILL), and reaps it.
    void Kill();
    // Asks the program to end, as `kill` or a CI's stop does (SIGTERM).
    void Terminate();

private:
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
    std::string buffer_;
};
