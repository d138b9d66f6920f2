/*
 * Runs web requests through one libcurl multi handle that advances only when polled. Start puts a
 * Transfer into running_, or hands the request to a carrier if one is set; Poll drops transfers
 * that are over, sends again those whose wait has passed, lets libcurl work and passes the results
 * to Finish. WaitUntilIdle repeats this, sleeping in between until there is traffic.
 */
#include "engine/net/web.h"

#include <algorithm>
#include <functional>
#include <list>

#include "engine/net/transfer.h"

namespace engine {

class Web::Transfers {
public:
    Transfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }

    Transfers(const Transfers&) = delete;
    Transfers& operator=(const Transfers&) = delete;

    ~Transfers() {
        // Each transfer takes itself out of the multi handle when destroyed, so the list must be
        // emptied before that handle is cleaned up.
        running_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    WebRequestPtr Start(const std::string& url, const Form* form, const WebLimits& limits) {
        auto request = std::make_shared<WebRequest>();
        if (carrier) {
            carrier(request, url, form, limits);
        } else {
            // A transfer gives libcurl its own address, so it must never move; a list keeps it in
            // place. A refused address yields a request that is already done.
            running_.emplace_back(multi_, request, url, form, limits);
        }
        return request;
    }

    void Poll() {
        running_.remove_if(std::mem_fn(&Transfer::Over));
        if (running_.empty()) return;
        const auto now = Transfer::Clock::now();
        for (Transfer& transfer : running_) transfer.Resume(now);

        int ignored = 0;
        curl_multi_perform(multi_, &ignored);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &ignored)) {
            for (Transfer& transfer : running_) {
                if (transfer.Is(message->easy_handle)) transfer.Finish(message->data.result);
            }
        }
    }

    int PendingCount() const {
        // A transfer that ended in the latest poll is still in the list until the next one, so it
        // is left out here.
        return static_cast<int>(std::ranges::count_if(running_, std::not_fn(&Transfer::Over)));
    }

    /// Wakes also when a request that waits on a busy server is due to be sent again.
    void WaitForTraffic(std::chrono::milliseconds limit) {
        for (const Transfer& transfer : running_) {
            if (const auto resumeAt = transfer.ResumesAt()) {
                const auto left =
                    std::chrono::ceil<std::chrono::milliseconds>(*resumeAt - Transfer::Clock::now());
                // The nearest resumption wins: with a limit of 1000 ms and waits of 300 and 700,
                // it becomes 300. One already due gives 0.
                limit = std::clamp(left, std::chrono::milliseconds(0), limit);
            }
        }
        curl_multi_poll(multi_, nullptr, 0, static_cast<int>(limit.count()), nullptr);
    }

    Carrier carrier;

private:
    CURLM* multi_ = nullptr;
    std::list<Transfer> running_;
};

Web::Web() : transfers_(std::make_unique<Transfers>()) {}

Web::~Web() = default;

WebRequestPtr Web::Get(const std::string& url, const WebLimits& limits) {
    return transfers_->Start(url, nullptr, limits);
}

WebRequestPtr Web::Post(const std::string& url, const Form& form, const WebLimits& limits) {
    return transfers_->Start(url, &form, limits);
}

void Web::Poll() {
    transfers_->Poll();
}

int Web::PendingCount() const {
    return transfers_->PendingCount();
}

bool Web::WaitUntilIdle(std::chrono::milliseconds limit) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + limit;
    // Polls before looking at the time, so even a limit of zero gives the requests one step.
    for (Poll(); PendingCount() > 0; Poll()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        transfers_->WaitForTraffic(left);
    }
    return true;
}

void Web::Divert(Carrier carrier) {
    // Transfers already running stay with libcurl; only Start looks at the carrier.
    transfers_->carrier = std::move(carrier);
}

}  // namespace engine
