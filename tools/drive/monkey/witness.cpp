/*
 * Splits the process so that a run's last steps outlive it. The child plays on and writes each
 * step into a pipe; the parent keeps the newest lines until the pipe ends, then collects the
 * child's status, prints the steps unless that status is zero, and exits.
 */
#include "drive/monkey/witness.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/sight.h"

namespace drive {
namespace {

// Each note sets the alarm anew, so this bounds the silence after a note and not the whole run.
constexpr unsigned kHangSeconds = 180;

std::deque<std::string> LastLines(int pipe, std::size_t count) {
    std::deque<std::string> lines;
    std::FILE* stream = fdopen(pipe, "r");
    std::array<char, 1024> line{};
    while (std::fgets(line.data(), line.size(), stream) != nullptr) {
        lines.emplace_back(line.data());
        if (lines.size() > count) lines.pop_front();
    }
    std::fclose(stream);
    return lines;
}

const char* Ending(int status) {
    if (!WIFSIGNALED(status)) return "failed";
    return WTERMSIG(status) == SIGALRM ? "hung" : "crashed";
}

}  // namespace

Witness::Witness(std::uint64_t seed, std::size_t stepsToTell) {
    std::array<int, 2> ends{};
    const pid_t child = pipe(ends.data()) == 0 ? fork() : -1;
    if (child < 0) throw Failure(fmt::format("cannot start the run: {}", std::strerror(errno)));
    // Each side closes the end it does not use. If the parent kept the writing end, its reading
    // would never come to an end.
    close(ends[child == 0 ? 0 : 1]);
    if (child == 0) {
        pipe_ = ends[1];
        return;
    }

    const auto steps = LastLines(ends[0], stepsToTell);
    int status = 0;
    if (waitpid(child, &status, 0) == child && status == 0) std::_Exit(EXIT_SUCCESS);
    fmt::print(stderr, "The run with --seed {} {}. Its last steps:\n", seed, Ending(status));
    for (const std::string& step : steps) fmt::print(stderr, "  {}", step);
    std::_Exit(EXIT_FAILURE);
}

void Witness::Note(const std::string& step) const {
    alarm(kHangSeconds);
    if (dprintf(pipe_, "%s\n", step.c_str()) < 0) throw Failure("the witness is gone");
}

}  // namespace drive
