#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace server {

/// How many of something each address may ask for: `count` in any `period` on average, and as many at
/// once, so that a burst is let through and only a steady flood is held back. From any thread.
class RateBound {
public:
    using Clock = std::chrono::steady_clock;

    /// A `count` of 0 bounds nothing.
    RateBound(int count, std::chrono::seconds period);

    /// Counts one for `address` when it may have one now, and returns none; otherwise returns the whole
    /// seconds, at least 1, after which it may.
    std::optional<int> Take(std::string_view address, Clock::time_point now = Clock::now());

private:
    /// What an address may still take, as it was at `at`.
    struct Allowance {
        double left = 0;
        Clock::time_point at;
    };

    /// Lets go of the addresses whose allowance has filled up again, which are as good as new.
    void Forget(Clock::time_point now);

    const double count_;
    const std::chrono::duration<double> period_;
    std::mutex mutex_;
    std::unordered_map<std::string, Allowance> allowances_;
    /// The number of addresses at which they are next looked over.
    std::size_t forgetAt_;
};

}  // namespace server
