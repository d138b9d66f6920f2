#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <curl/curl.h>

#include "engine/net/web.h"

namespace engine {

/// One request on its way, as a member of a libcurl multi handle for as long as it lives, but for the
/// waits that a busy server asks for before it is sent again.
class Transfer {
public:
    using Clock = std::chrono::steady_clock;

    /// Posts `form` when there is one.
    Transfer(CURLM* multi, const std::shared_ptr<WebRequest>& request, const std::string& url,
             const Form* form, const WebLimits& limits);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    bool Is(const CURL* handle) const { return handle == handle_.get(); }
    /// Whether it has ended, or nobody waits for it any more.
    bool Over() const;
    void Finish(CURLcode result);
    /// Sends it again once the wait that the server asked for has passed.
    void Resume(Clock::time_point now);
    /// When it will be sent again, if it waits to be.
    std::optional<Clock::time_point> ResumesAt() const { return resumeAt_; }

private:
    template <auto Free>
    struct Deleter {
        void operator()(auto* pointer) const { Free(pointer); }
    };

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(handle_.get(), option, value);
    }

    bool SetAddress(const std::string& url);
    void SetForm(const Form& form);
    bool WaitForBusyServer(WebRequest& request);
    long Status() const;
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self);

    CURLM* multi_;
    std::weak_ptr<WebRequest> request_;
    std::size_t maxBytes_;
    Clock::time_point deadline_;
    int busyTriesLeft_;
    std::optional<Clock::time_point> resumeAt_;
    std::unique_ptr<curl_slist, Deleter<curl_slist_free_all>> headers_;
    std::unique_ptr<CURL, Deleter<curl_easy_cleanup>> handle_{curl_easy_init()};
};

}  // namespace engine
