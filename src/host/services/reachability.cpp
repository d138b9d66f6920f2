/*
 * Probes an address over the web and remembers whether the last answer counted as the server's.
 * Update() has to be called regularly with the seconds passed, as it both starts a probe and
 * collects its result, one at a time.
 */
#include "host/services/reachability.h"

namespace host {
namespace {

constexpr std::chrono::seconds kFirstWait{1};
constexpr engine::WebLimits kProbeLimits{.maxBytes = 16U << 10U, .timeout = std::chrono::seconds(5)};
constexpr float kSecondsWhileUp = 15;
constexpr float kSecondsWhileDown = 5;

/// Any answer will do but the one that a gateway gives for a server that is gone.
bool CameFromTheServer(long status) {
    // So 200, 404 and 500 count as up, and 0, 502, 503 and 504 as down.
    return status != 0 && (status < 502 || status > 504);
}

}  // namespace

Reachability::Reachability(engine::Web& web, std::string address)
    : web_(web), address_(std::move(address)), reachable_(address_.empty()) {
    if (address_.empty()) return;
    Update(0);
    web_.WaitUntilIdle(kFirstWait);
    // Collects the probe begun above; if it is not done yet, the server counts as unreachable
    // until a later Update().
    Update(0);
}

void Reachability::Update(float seconds) {
    if (address_.empty()) return;
    if (!probe_) {
        untilProbe_ -= seconds;
        if (untilProbe_ <= 0) probe_ = web_.Get(address_, kProbeLimits);
    } else if (probe_->done) {
        reachable_ = CameFromTheServer(probe_->status);
        untilProbe_ = reachable_ ? kSecondsWhileUp : kSecondsWhileDown;
        probe_.reset();
    }
}

}  // namespace host
