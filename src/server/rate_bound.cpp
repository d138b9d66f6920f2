#include "server/rate_bound.h"

#include <algorithm>
#include <cmath>

namespace server {
namespace {

/// Addresses are looked over once their number has doubled since the last time, so that each look costs
/// no more than the takes that led to it.
constexpr std::size_t kLeastForgetAt = 1024;

}  // namespace

RateBound::RateBound(int count, std::chrono::seconds period)
    : count_(count), period_(period), forgetAt_(kLeastForgetAt) {}

std::optional<int> RateBound::Take(std::string_view address, Clock::time_point now) {
    if (count_ <= 0) return std::nullopt;
    const std::scoped_lock lock(mutex_);
    auto [entry, added] = allowances_.try_emplace(std::string(address), Allowance{count_, now});
    Allowance& allowance = entry->second;
    const double earned = std::chrono::duration<double>(now - allowance.at) / period_ * count_;
    allowance.left = std::min(count_, allowance.left + std::max(earned, 0.0));
    allowance.at = now;
    if (allowance.left >= 1) {
        allowance.left -= 1;
        if (added && allowances_.size() >= forgetAt_) Forget(now);
        return std::nullopt;
    }
    const double seconds = (1 - allowance.left) / count_ * period_.count();
    return std::max(1, static_cast<int>(std::ceil(seconds)));
}

void RateBound::Forget(Clock::time_point now) {
    std::erase_if(allowances_, [&](const auto& entry) {
        const Allowance& allowance = entry.second;
        return allowance.left + std::chrono::duration<double>(now - allowance.at) / period_ * count_ >=
               count_;
    });
    forgetAt_ = std::max(kLeastForgetAt, 2 * allowances_.size());
}

}  // namespace server
