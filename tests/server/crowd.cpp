#include "crowd.h"

#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace server {

Crowd::Crowd(int port, int count, const char* from) : closed_(count, false) {
    sockaddr_in local{.sin_family = AF_INET};
    inet_pton(AF_INET, from, &local.sin_addr);
    sockaddr_in remote{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    for (int i = 0; i < count; ++i) {
        const int client = socket(AF_INET, SOCK_STREAM, 0);
        EXPECT_EQ(bind(client, reinterpret_cast<sockaddr*>(&local), sizeof local), 0);
        EXPECT_EQ(connect(client, reinterpret_cast<sockaddr*>(&remote), sizeof remote), 0);
        sockets_.push_back(client);
    }
}

Crowd::~Crowd() {
    for (const int client : sockets_) close(client);
}

void Crowd::Send(std::string_view text) {
    for (std::size_t i = 0; i < sockets_.size(); ++i) {
        if (!closed_[i] && send(sockets_[i], text.data(), text.size(), MSG_NOSIGNAL) < 0) closed_[i] = true;
    }
}

int Crowd::Closed(std::chrono::milliseconds wait, int enough) {
    if (enough < 0) enough = static_cast<int>(sockets_.size());
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        int count = 0;
        for (std::size_t i = 0; i < sockets_.size(); ++i) {
            // Whatever the server sends a stranger, an answer to half a request or the end, ends it.
            pollfd watched{.fd = sockets_[i], .events = POLLIN};
            if (!closed_[i] && poll(&watched, 1, 0) > 0) closed_[i] = true;
            count += closed_[i] ? 1 : 0;
        }
        if (count >= enough || std::chrono::steady_clock::now() >= deadline) return count;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

int RaiseOpenFileLimit() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    return static_cast<int>(std::min<rlim_t>(files.rlim_cur, 1 << 20));
}

}  // namespace server
