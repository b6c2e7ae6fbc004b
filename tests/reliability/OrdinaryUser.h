// Runs a piece of a test as a user that file permissions bind. The suite often
// runs as the superuser (in CI), whom no permission stops; there the piece runs
// in a child process that has become "nobody".
#pragma once

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zm::test {

inline constexpr uid_t kNobody = 65534;

// `dir` is handed to that user first. The piece reports what it saw as lines of
// text, which come back to the caller.
inline std::vector<std::string> AsOrdinaryUser(const std::filesystem::path& dir,
                                               const std::function<std::vector<std::string>()>& piece) {
    if (::geteuid() != 0) return piece();
    EXPECT_EQ(::chown(dir.c_str(), kNobody, kNobody), 0);
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {"pipe failed"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        std::string out;
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            out = "could not become nobody";
        } else {
            for (const std::string& line : piece()) out += line + '\0';
        }
        const char* p = out.data();
        std::size_t left = out.size();
        while (left > 0) {
            const ssize_t n = ::write(pipeFds[1], p, left);
            if (n <= 0) break;
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        ::_exit(0); // no exit handlers: the parent owns the test's state
    }
    ::close(pipeFds[1]);
    std::string in;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        in.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child ended abnormally";
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = in.find('\0', start)) != std::string::npos; start = end + 1) {
        lines.push_back(in.substr(start, end - start));
    }
    return lines;
}

} // namespace zm::test
