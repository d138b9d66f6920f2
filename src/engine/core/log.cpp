#include "engine/core/log.h"

namespace engine {

int Log::Subscribe(Subscriber subscriber) {
    subscribers_[++lastSubscription_] = std::move(subscriber);
    return lastSubscription_;
}

void Log::Unsubscribe(int subscription) {
    subscribers_.erase(subscription);
}

void Log::Write(const LogEntry& entry) {
    // A subscriber may subscribe or unsubscribe while it is being told.
    for (const auto& [number, subscriber] : std::map(subscribers_)) {
        if (subscribers_.contains(number)) subscriber(entry);
    }
}

}  // namespace engine
