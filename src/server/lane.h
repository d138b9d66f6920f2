#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace server {

/// Threads of their own that carry out tasks in the order in which they were given, each thread with a
/// state that it alone uses, such as a database connection.
template <class State>
class Lane {
public:
    /// Must not throw.
    using Task = std::function<void(State&)>;

    /// One thread for each state.
    explicit Lane(std::vector<std::unique_ptr<State>> states) : states_(std::move(states)) {
        for (auto& state : states_) threads_.emplace_back([this, &state] { Work(*state); });
    }

    /// Carries out every task that was given before it returns.
    ~Lane() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    Lane(const Lane&) = delete;
    Lane& operator=(const Lane&) = delete;

    /// From any thread.
    void Give(Task task) {
        {
            const std::scoped_lock lock(mutex_);
            tasks_.push_back(std::move(task));
        }
        wake_.notify_one();
    }

private:
    void Work(State& state) {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            if (tasks_.empty()) return;
            Task task = std::move(tasks_.front());
            tasks_.pop_front();
            lock.unlock();
            task(state);
            // What the task holds goes before the lock is taken again, whatever its destructors do.
            task = nullptr;
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Task> tasks_;
    bool stopping_ = false;
    std::vector<std::unique_ptr<State>> states_;
    std::vector<std::thread> threads_;
};

}  // namespace server
