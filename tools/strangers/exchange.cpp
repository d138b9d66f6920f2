#include "strangers/exchange.h"

#include <algorithm>
#include <cerrno>
#include <string_view>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace strangers {
namespace {

/// Waits until the socket is ready for `events` or the deadline has passed.
bool WaitFor(int client, short events, Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd watched{.fd = client, .events = events};
    return poll(&watched, 1, static_cast<int>(std::max<long>(left.count(), 0))) > 0 &&
           (watched.revents & events) != 0;
}

/// The number that follows `field` in the head, or `otherwise`.
std::size_t FieldNumber(std::string_view head, std::string_view field, std::size_t otherwise) {
    const std::size_t at = head.find(field);
    if (at == std::string_view::npos) return otherwise;
    return std::stoul(std::string(head.substr(at + field.size(), 20)));
}

}  // namespace

int StartConnecting(int port, const std::string& from) {
    const int client = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (client < 0) return -1;
    sockaddr_in local{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    sockaddr_in remote{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(client, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        (connect(client, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0 && errno != EINPROGRESS)) {
        close(client);
        return -1;
    }
    return client;
}

int Connect(int port, const std::string& from, Clock::time_point deadline) {
    const int client = StartConnecting(port, from);
    int failure = 0;
    socklen_t size = sizeof failure;
    if (client >= 0 && WaitFor(client, POLLOUT, deadline) &&
        getsockopt(client, SOL_SOCKET, SO_ERROR, &failure, &size) == 0 && failure == 0)
        return client;
    if (client >= 0) close(client);
    return -1;
}

bool ClosedByServer(int client) {
    pollfd watched{.fd = client, .events = POLLIN};
    return poll(&watched, 1, 0) > 0;
}

std::optional<Answer> ReadAnswer(int client, Clock::time_point deadline) {
    std::string received;
    std::size_t headEnd = std::string::npos;
    std::size_t length = 0;
    char bytes[4096];
    while (headEnd == std::string::npos || received.size() < headEnd + 4 + length) {
        if (!WaitFor(client, POLLIN, deadline)) return std::nullopt;
        const ssize_t count = recv(client, bytes, sizeof bytes, MSG_DONTWAIT);
        if (count <= 0) return std::nullopt;
        received.append(bytes, count);
        if (headEnd != std::string::npos) continue;
        headEnd = received.find("\r\n\r\n");
        if (headEnd != std::string::npos)
            length = FieldNumber(std::string_view(received).substr(0, headEnd), "Content-Length: ", 0);
    }
    const std::string_view head = std::string_view(received).substr(0, headEnd);
    Answer answer{
        .status = head.starts_with("HTTP/1.1 ") ? static_cast<int>(FieldNumber(head, "HTTP/1.1 ", 0)) : 0,
        .kept = head.find("Connection: close") == std::string_view::npos,
        .retryAfter = std::chrono::seconds(FieldNumber(head, "Retry-After: ", 0)),
        .body = received.substr(headEnd + 4, length),
    };
    answer.succeeded = answer.status == 200 && answer.body.find("\"result\":true") != std::string::npos;
    return answer;
}

bool SendAll(int client, std::string_view request, Clock::time_point deadline) {
    while (!request.empty()) {
        const ssize_t count = send(client, request.data(), request.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count > 0) {
            request.remove_prefix(static_cast<std::size_t>(count));
        } else if (count == 0 || (errno != EAGAIN && errno != EINTR) || !WaitFor(client, POLLOUT, deadline)) {
            return false;
        }
    }
    return true;
}

}  // namespace strangers
