/*
 * Starts a program as a child process with pipes on its stdin and stdout, and exchanges lines with
 * it. Command writes one line of JSON and takes the next line of output as its reply, so replies
 * are matched to commands by order alone. Bytes read beyond a line wait in buffer_ for the next
 * ReadLine. WaitExit and Kill set pid_ to -1 once the child is reaped, which keeps the destructor
 * and Terminate from signalling a process id that the system may have reused.
 */
#include "smile_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <thread>

using Clock = std::chrono::steady_clock;

SmileProcess::SmileProcess(const std::vector<std::string>& args, const std::string& stderrPath,
                           const std::string& binary) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
        ADD_FAILURE() << "pipe failed";
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        const int err = open(stderrPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (err >= 0) dup2(err, STDERR_FILENO);
        // The standard streams now hold their own copies. If the child kept toChild[1] open, its
        // stdin would never reach end of file when the parent closes its end.
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) close(fd);
        std::vector<char*> argv{const_cast<char*>(binary.c_str())};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied
        // from the test process by fork.
        _exit(127);
    }
    // The parent drops the child's ends; while it held fromChild[1] itself, reading out_ could
    // never report end of output.
    close(toChild[0]);
    close(fromChild[1]);
    in_ = toChild[1];
    out_ = fromChild[0];
    signal(SIGPIPE, SIG_IGN);  // a program that died must fail the test, not kill it
}

SmileProcess::~SmileProcess() {
    if (in_ >= 0) close(in_);
    if (out_ >= 0) close(out_);
    // WNOHANG returns 0 while the child still runs, and only then is it killed and waited for. A
    // child that has already ended is reaped by this first call.
    if (pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

void SmileProcess::SendLine(const std::string& line) {
    const std::string data = line + "\n";
    ASSERT_EQ(write(in_, data.data(), data.size()), static_cast<ssize_t>(data.size())) << "program stopped reading";
}

std::optional<std::string> SmileProcess::ReadLine(std::chrono::milliseconds timeout) {
    // One deadline covers all the reads, so output that trickles in without a newline cannot
    // stretch the wait.
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        // With "a\nb" in the buffer this returns "a" and keeps "b" for later, without touching the
        // pipe.
        if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
            std::string line = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return std::nullopt;
        pollfd p{out_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0) return std::nullopt;
        char chunk[4096];
        const ssize_t n = read(out_, chunk, sizeof chunk);
        // At end of output an unfinished last line stays in buffer_ and is not returned.
        if (n <= 0) return std::nullopt;
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
}

nlohmann::json SmileProcess::Command(const nlohmann::json& cmd) {
    SendLine(cmd.dump());
    const auto line = ReadLine();
    if (!line) {
        ADD_FAILURE() << "no reply within " << kTimeout.count() << " s to " << cmd.dump();
        return nullptr;
    }
    // With exceptions turned off, malformed text gives a discarded value, which is reported below
    // as a test failure.
    auto reply = nlohmann::json::parse(*line, nullptr, false);
    if (reply.is_discarded() || !reply.is_object()) {
        ADD_FAILURE() << "reply is not a JSON object: " << *line;
        return nullptr;
    }
    return reply;
}

std::optional<int> SmileProcess::WaitExit(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            // Death by a signal is mapped as shells do it: SIGKILL, number 9, gives 137.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
}

void SmileProcess::Terminate() {
    if (pid_ > 0) kill(pid_, SIGTERM);
}

void SmileProcess::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}
