#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct FrameTime;

/// What a routine waits for. Every wait lasts at least until the next frame.
struct Wait {
    double seconds = 0;
    bool realTime = false;
};

inline Wait NextFrame() {
    return {};
}

inline Wait WaitSeconds(double seconds) {
    return {seconds, false};
}

inline Wait WaitRealSeconds(double seconds) {
    return {seconds, true};
}

/// A function that resumes on later frames, started with Component::StartRoutine.
/// It may `co_await` a Wait or another Routine. Take parameters by value, and write it as a
/// named function: a lambda's captures do not outlive its first wait.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(coroutine_, other.coroutine_);
        return *this;
    }
    ~Routine();

    /// Runs on if the wait is over, and says whether the routine has ended. Rethrows what it threw.
    bool Step(const FrameTime& time);

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

class Routine::promise_type {
public:
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error_ = std::current_exception(); }

    std::suspend_always await_transform(Wait wait) {
        wait_ = wait;
        return {};
    }

    std::suspend_always await_transform(Routine&& inner) {
        inner_ = std::make_unique<Routine>(std::move(inner));
        return {};
    }

private:
    friend class Routine;

    Wait wait_;
    std::unique_ptr<Routine> inner_;
    std::exception_ptr error_;
};

}  // namespace engine
