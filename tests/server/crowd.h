#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// Connections that strangers open to a server and then use as they please.
class Crowd {
public:
    /// `from` is a loopback address of this machine's, so that a test can play several senders.
    Crowd(int port, int count, const char* from = "127.0.0.1");
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    /// Sends to each connection that the server has not closed.
    void Send(std::string_view text);
    /// How many the server has closed within `wait`, which ends early once `enough` are.
    int Closed(std::chrono::milliseconds wait = std::chrono::milliseconds(0), int enough = -1);

private:
    std::vector<int> sockets_;
    std::vector<bool> closed_;
};

/// Raises this process's limit on open files, and returns it.
int RaiseOpenFileLimit();

}  // namespace server
