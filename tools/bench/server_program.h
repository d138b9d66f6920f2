#pragma once

#include <filesystem>
#include <string>

#include <sys/types.h>

namespace bench {

/// A pomquill-server program, such as one built from an earlier revision, serving a database of its own on
/// a free port of 127.0.0.1 for as long as this object lives.
class ServerProgram {
public:
    /// Throws std::runtime_error when it does not start.
    ServerProgram(const std::filesystem::path& program, const std::filesystem::path& database,
                  const std::string& hashKey);
    ~ServerProgram();
    ServerProgram(const ServerProgram&) = delete;
    ServerProgram& operator=(const ServerProgram&) = delete;

    int Port() const { return port_; }

private:
    pid_t process_ = 0;
    int port_ = 0;
};

}  // namespace bench
