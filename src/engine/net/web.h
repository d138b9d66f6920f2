#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// The state of one request, which changes only between frames. Letting go of it cancels it.
struct WebRequest {
    bool done = false;
    float progress = 0;  ///< 0..1 of the answer's download.
    std::string error;   ///< Empty on success; an HTTP status of 400 or more is an error.
    long status = 0;     ///< 0 when no answer came.
    std::string body;
};

using WebRequestPtr = std::shared_ptr<const WebRequest>;
using Form = std::vector<std::pair<std::string, std::string>>;

struct WebLimits {
    std::size_t maxBytes = std::size_t{4} << 20U;
    std::chrono::seconds timeout{60};
};

/// HTTP and HTTPS requests that never block a frame. Any other scheme fails, also after a redirect.
class Web {
public:
    /// Takes a request in place of the network, and completes it when it likes. No form means a GET.
    using Carrier = std::function<void(const std::shared_ptr<WebRequest>&, const std::string& url,
                                       const Form*, const WebLimits&)>;

    Web();
    ~Web();

    WebRequestPtr Get(const std::string& url, const WebLimits& limits = {});
    /// Sends the form URL-encoded.
    WebRequestPtr Post(const std::string& url, const Form& form, const WebLimits& limits = {});

    /// The engine's per-frame step.
    void Poll();
    int PendingCount() const;
    /// Blocks until no request is out or `limit` has passed, and says whether none is.
    /// For leaving the game, and for runs on a virtual clock.
    bool WaitUntilIdle(std::chrono::milliseconds limit);

    /// Gives every later request to `carrier`, so that a run on a virtual clock can delay or lose it.
    /// Such requests do not count as being out.
    void Divert(Carrier carrier);

private:
    class Transfers;
    std::unique_ptr<Transfers> transfers_;
};

}  // namespace engine
