#pragma once

#include <functional>

#include "engine/net/web.h"

namespace vintrel {

class Runtime;

/// How a web request ended.
struct Transfer {
    engine::WebRequest response;
    bool timedOut = false;
    float secondsWithoutProgress = 0;

    bool Succeeded() const { return !timedOut && response.error.empty(); }
};

using TransferHandler = std::function<void(const Transfer&)>;

/// Limits for a request that `Watch` times; the overall one only stops an endless trickle.
inline constexpr engine::WebLimits kWatchedLimits{.timeout = std::chrono::minutes(10)};

/// Told of a request's progress, from 0 to 1, in each frame until it ends.
using ProgressHandler = std::function<void(float progress)>;

/// Calls `onEnd` on a later frame, once the request is done or has gone without progress for
/// `REQUEST_TIME_OUT`, which cancels it.
void Watch(Runtime& runtime, engine::WebRequestPtr request, TransferHandler onEnd,
           ProgressHandler onProgress = {});

}  // namespace vintrel
