#include "engine/core/routine.h"

#include "engine/core/frame_time.h"

namespace engine {

Routine::~Routine() {
    if (coroutine_) coroutine_.destroy();
}

bool Routine::Step(const FrameTime& time) {
    promise_type& state = coroutine_.promise();
    if (state.inner_) {
        if (!state.inner_->Step(time)) return false;
    } else {
        state.wait_.seconds -= state.wait_.realTime ? time.unscaledDelta : time.delta;
        if (state.wait_.seconds > 0) return false;
    }

    // An inner routine starts at once, and one that ends without waiting costs no frame.
    do {
        state.inner_.reset();
        state.wait_ = {};
        coroutine_.resume();
        if (state.error_) std::rethrow_exception(state.error_);
    } while (state.inner_ && state.inner_->Step(time));
    return coroutine_.done();
}

}  // namespace engine
