#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace strangers {

/// Connections that strangers open to a server and then use as they please.
class Crowd {
public:
    /// `from` is a loopback address of this machine's, so that one process can play several senders.
    /// Throws std::runtime_error when a connection cannot be made.
    Crowd(int port, int count, const char* from = "127.0.0.1");
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    /// Sends to each connection that the server has not closed.
    void Send(std::string_view text);
    /// How many the server has closed within `wait`, which ends early once `enough` are.
    int Closed(std::chrono::milliseconds wait = std::chrono::milliseconds(0), int enough = -1);

    /// The first connection, for a caller that speaks on it itself.
    int Socket() const;
    /// The status line that the first connection has been sent within 5 s, or what came of it.
    std::string Answer();

private:
    std::vector<int> sockets_;
    std::vector<bool> closed_;
};

/// Raises this process's limit on open files, and returns it.
int RaiseOpenFileLimit();

}  // namespace strangers
