#include "server_program.h"

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

// The key goes through the environment, as the program takes it, and the program's first line tells its
// port.
ServerProgram::ServerProgram(const std::filesystem::path& program, const std::filesystem::path& database,
                             const std::string& hashKey) {
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, output[1], STDOUT_FILENO);
    const std::string db = "--db=" + database.string();
    const char* arguments[] = {program.c_str(), "--listen=127.0.0.1:0", db.c_str(), nullptr};
    const std::string key = "POMQUILL_HASH_KEY=" + hashKey;
    const char* environment[] = {key.c_str(), nullptr};
    const int spawned = posix_spawn(&process_, program.c_str(), &files, nullptr,
                                    const_cast<char**>(arguments), const_cast<char**>(environment));
    posix_spawn_file_actions_destroy(&files);
    close(output[1]);
    std::string line;
    for (char c = 0; spawned == 0 && read(output[0], &c, 1) == 1 && c != '\n';) line += c;
    close(output[0]);
    if (spawned != 0 || std::sscanf(line.c_str(), "Listening on http://127.0.0.1:%d/", &port_) != 1) {
        if (spawned == 0) waitpid(process_, nullptr, 0);
        throw std::runtime_error(fmt::format("{} did not start", program.string()));
    }
}

ServerProgram::~ServerProgram() {
    kill(process_, SIGTERM);
    waitpid(process_, nullptr, 0);
}

}  // namespace bench
