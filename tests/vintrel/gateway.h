#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "protocol/form.h"
#include "server/backend.h"

namespace httplib {
class Server;
}

namespace vintrel::testing {

/// The options of a backend in memory that the devices' key opens.
server::Options BackendOptions();

/// The real backend behind a loopback server that can stall an action or answer it in its place,
/// and that also serves files. A file's name is its path and query, such as "/a.png?sz=128".
class Gateway {
public:
    explicit Gateway(server::Options options = BackendOptions());
    ~Gateway();

    std::string Url() const;

    /// Answers an action, or serves a file, with this body from now on.
    void Answer(const std::string& name, std::string body);
    /// Refuses an action with this error text from now on.
    void Refuse(const std::string& action, const std::string& errorText);
    /// Holds the requests for an action or file until `Release`; a held action never reaches the backend.
    void Stall(const std::string& name);
    /// Lets the backend carry out an action, but loses its answers until `Release`.
    void LoseAnswers(const std::string& action);
    /// Says it is too busy for the next `times` requests for an action, which never reach the backend.
    void Busy(const std::string& action, int times);
    /// Stops interfering, and answers what is held with a failure or with its file.
    void Release();

    /// The requests for an action or file so far.
    std::vector<protocol::Form> Seen(const std::string& name);

private:
    /// Notes a request and waits while it is stalled; true when it was.
    bool Arrive(std::unique_lock<std::mutex>& lock, const std::string& name, protocol::Form form);
    /// The answer's body, or nothing when the server is busy.
    std::optional<std::string> HandlePost(const std::string& body);

    server::Backend backend_;
    std::mutex mutex_;
    std::condition_variable released_;
    std::string stalled_;
    std::string lost_;
    std::map<std::string, std::string> answers_;
    std::map<std::string, int> busy_;
    std::map<std::string, std::vector<protocol::Form>> seen_;
    std::unique_ptr<httplib::Server> http_;
    int port_ = 0;
    std::jthread thread_;
};

}  // namespace vintrel::testing
