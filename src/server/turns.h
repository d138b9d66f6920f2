#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace server {

/// One thread of its own, with a state that it alone uses, that carries out tasks in groups. It takes them
/// in turns between their senders, one of each sender in a round, and each sender's in the order in which
/// they were given: a sender who gives many at once waits for them himself, and a newcomer's task comes
/// in the next group whatever waits before it.
template <class State, class Task>
class Turns {
public:
    /// Carries out a group of tasks, which are in the order of their turns. Must not throw.
    using Carry = std::function<void(State&, std::vector<Task>&)>;

    Turns(std::unique_ptr<State> state, std::size_t mostAtOnce, Carry carry)
        : state_(std::move(state)), mostAtOnce_(mostAtOnce), carry_(std::move(carry)) {
        thread_ = std::thread([this] { Work(); });
    }

    /// Carries out every task that was given before it returns.
    ~Turns() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    Turns(const Turns&) = delete;
    Turns& operator=(const Turns&) = delete;

    /// From any thread.
    void Give(const std::string& sender, Task task) {
        {
            const std::scoped_lock lock(mutex_);
            std::deque<Task>& own = waiting_[sender];
            if (own.empty()) round_.push_back(sender);
            own.push_back(std::move(task));
        }
        wake_.notify_one();
    }

private:
    void Work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !round_.empty(); });
            if (round_.empty()) return;
            std::vector<Task> group = TakeTurns();
            lock.unlock();
            carry_(*state_, group);
            // What the tasks hold goes before the lock is taken again, whatever its destructors do.
            group.clear();
            lock.lock();
        }
    }

    /// Under the lock.
    std::vector<Task> TakeTurns() {
        std::vector<Task> group;
        while (!round_.empty() && group.size() < mostAtOnce_) {
            std::string sender = std::move(round_.front());
            round_.pop_front();
            const auto own = waiting_.find(sender);
            group.push_back(std::move(own->second.front()));
            own->second.pop_front();
            if (own->second.empty())
                waiting_.erase(own);
            else
                round_.push_back(std::move(sender));
        }
        return group;
    }

    const std::unique_ptr<State> state_;
    const std::size_t mostAtOnce_;
    const Carry carry_;
    std::mutex mutex_;
    std::condition_variable wake_;
    /// By sender, while it has any.
    std::unordered_map<std::string, std::deque<Task>> waiting_;
    /// The senders that have tasks waiting, in the order of their next turns.
    std::deque<std::string> round_;
    bool stopping_ = false;
    /// Last, so that it starts once the rest is ready.
    std::thread thread_;
};

}  // namespace server
