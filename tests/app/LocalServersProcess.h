#pragma once
// One local-servers process (the peers' program beside the client) on the client's built-in
// packages, its standard output and error read as they come; stopped with SIGTERM at the end
// unless it already ended.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace apptest {

class LocalServersProcess {
public:
    static std::filesystem::path Path() {
        return std::filesystem::path(CLIENT_RUN_RESOURCES).parent_path().parent_path() / "bin" / "local-servers";
    }

    // Starts it to live `lifetime` seconds, with `args` after the packages and the lifetime.
    explicit LocalServersProcess(const std::string& lifetime, std::vector<std::string> args = {}) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        std::vector<std::string> words{Path().string(), "--res",
                                       (std::filesystem::path(CLIENT_RUN_RESOURCES) / "Raw").string(), "--lifetime",
                                       lifetime};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], 1);
            ::dup2(fds[1], 2);
            ::close(fds[0]);
            ::close(fds[1]);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        out_ = fds[0];
    }
    ~LocalServersProcess() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) ::close(out_);
    }
    LocalServersProcess(const LocalServersProcess&) = delete;
    LocalServersProcess& operator=(const LocalServersProcess&) = delete;

    bool started() const { return pid_ > 0 && out_ >= 0; }

    // Reads output until the predicate holds or `seconds` pass.
    bool ReadUntil(const std::function<bool(const std::string&)>& done, int seconds = 20) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done(output_)) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd p{out_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
            char buf[4096];
            ssize_t n = ::read(out_, buf, sizeof buf);
            if (n <= 0) {
                ended_ = true;  // the write end closed: the process has ended
                return done(output_);
            }
            output_.append(buf, static_cast<size_t>(n));
        }
        return true;
    }
    // Reads what is there, waiting up to `ms` for the first of it.
    void ReadAvailable(int ms) {
        char buf[4096];
        pollfd p{out_, POLLIN, 0};
        while (::poll(&p, 1, ms) > 0) {
            ssize_t n = ::read(out_, buf, sizeof buf);
            if (n <= 0) break;
            output_.append(buf, static_cast<size_t>(n));
            ms = 0;
        }
    }
    // Asks it to stop (SIGTERM) and waits for it; its exit status.
    int Stop() {
        if (pid_ > 0 && !exited_) ::kill(pid_, SIGTERM);
        return Wait();
    }
    // Waits for the process to end, reading its output to the end; its exit status (-1 when
    // killed). One whose output has not ended within 120 s is killed: left blocked on a full
    // pipe that nobody reads any more, it would never end, and the wait with it.
    int Wait() {
        if (exited_) return status_;
        ReadUntil([](const std::string&) { return false; }, 120);
        if (!ended_) ::kill(pid_, SIGKILL);
        int raw = 0;
        ::waitpid(pid_, &raw, 0);
        exited_ = true;
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return status_;
    }
    const std::string& output() const { return output_; }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    bool exited_ = false;
    bool ended_ = false;  // its output was read to the end
    int status_ = -1;
    std::string output_;
};

}  // namespace apptest
