#include "vintrel/net/upload_queue.h"

#include <algorithm>

#include "engine/engine.h"
#include "vintrel/runtime.h"

namespace vintrel {
namespace {

using SteadyClock = std::chrono::steady_clock;

bool Covers(const UploadQueue::Upload& newer, const UploadQueue::Upload& older) {
    return !older.onEnd && newer.token == older.token && std::ranges::includes(newer.fields, older.fields);
}

/// Waits in short slices, because other requests may keep the web busy long after this one.
void WaitFor(engine::Web& web, const engine::WebRequest& request, SteadyClock::time_point deadline) {
    while (!request.done && SteadyClock::now() < deadline) web.WaitUntilIdle(std::chrono::milliseconds(5));
}

}  // namespace

void UploadQueue::Add(Upload upload) {
    std::erase_if(waiting_, [&](const Upload& older) { return Covers(upload, older); });
    waiting_.push_back(std::move(upload));
    if (!sending_) SendNext();
}

void UploadQueue::SendNext() {
    sending_ = !waiting_.empty();
    if (!sending_) return;
    Upload upload = std::move(waiting_.front());
    waiting_.pop_front();
    engine::WebRequestPtr request =
        runtime_.GetEngine().GetWeb().Post(upload.address, upload.form, kWatchedLimits);
    inFlight_ = request;
    Watch(runtime_, std::move(request), [this, onEnd = std::move(upload.onEnd)](const Transfer& transfer) {
        SendNext();
        if (onEnd) onEnd(transfer);
    });
}

void UploadQueue::Finish(std::chrono::milliseconds limit) {
    engine::Web& web = runtime_.GetEngine().GetWeb();
    const auto deadline = SteadyClock::now() + limit;
    // The newest matters most, so one that stalls before it may use only half of what is left.
    const auto nextDeadline = [&] {
        return waiting_.empty() ? deadline : deadline - (deadline - SteadyClock::now()) / 2;
    };
    if (const engine::WebRequestPtr request = inFlight_.lock()) WaitFor(web, *request, nextDeadline());
    while (!waiting_.empty()) {
        const engine::WebRequestPtr request = web.Post(waiting_.front().address, waiting_.front().form);
        waiting_.pop_front();
        WaitFor(web, *request, nextDeadline());
    }
}

}  // namespace vintrel
