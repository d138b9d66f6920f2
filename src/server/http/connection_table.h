#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/asio/ip/address.hpp>

namespace server {

class Connection;

/// What the bounds of one address count: an IPv4 address, or the /64 network of an IPv6 one, which one
/// holder commonly has whole.
std::string BoundedAddress(const boost::asio::ip::address& address);

/// The connections that a server holds, and the request bodies that they hold. A newcomer above a bound
/// of connections closes another of its own address, or for the bound of all, one of any address, in the
/// order of `Cost`. When there is none, the newcomer is refused. A request being answered is never given
/// up, nor its connection until its answer has been written; a connection given up is no longer counted,
/// and goes no further in its request. One given up while it answers stays in the table, leaving, until it
/// has written that answer and closed, so that a stop reaches it as it reaches the others.
///
/// Only a few requests of one address are in the backend at once; the others wait at the door, their
/// requests not handed over, and may be given up like any that waits. Anyone can sign a request, and
/// without this bound a few addresses that keep durable writes queued would hold every connection in a
/// stage that cannot be given up, and every newcomer would be refused. A request handed over is never
/// taken back, so that nothing is left half done, and the bound keeps the backend's queues short.
class ConnectionTable {
public:
    using Clock = std::chrono::steady_clock;

    ConnectionTable(int perAddress, int total, std::size_t bodyBytes, int inBackendPerAddress)
        : perAddress_(perAddress),
          total_(total),
          bodyBytes_(bodyBytes),
          inBackendPerAddress_(inBackendPerAddress) {}

    struct Admission {
        std::uint64_t id = 0;
        /// For the caller to close.
        std::vector<std::shared_ptr<Connection>> givenUp;
        /// The newcomer is not held, and is to be told to come back later.
        bool refused = false;
    };
    Admission Enter(const std::string& address, const std::weak_ptr<Connection>& connection,
                    Clock::time_point now);
    /// Without effect for a connection that was given up and is no longer held.
    void Leave(std::uint64_t id);

    /// Where a connection is in its request. One waits for a request until the first bytes of one come.
    /// One that reads a body may also be given up for another body, and so may one at the door, whose whole
    /// request waits to be handed to the backend. One that answers is in the backend, and one that writes
    /// has been answered: neither is closed, so that an answer is never lost. One that takes a file may take
    /// it as slowly as it likes, and is taken as if waiting. One that ends has been refused, or answered for
    /// the last time.
    enum class Stage {
        kWaiting,
        kReadingHead,
        kReadingBody,
        kAtDoor,
        kAnswering,
        kWriting,
        kTakingFile,
        kEnding
    };
    /// From `slowFrom` on, a head or body being read is slow. False, for the caller to close, when the
    /// connection was given up, or never held.
    bool SetStage(std::uint64_t id, Stage stage, Clock::time_point slowFrom = Clock::time_point::max());
    /// Its answer has been written, and it is kept for its next request; false as `SetStage`.
    bool Answered(std::uint64_t id);

    enum class Turn { kHandOver, kAtDoor, kGivenUp };
    /// Whether the request of `id` may be handed to the backend now, and is answering; else it waits at
    /// the door, and the table keeps `connection` until its turn comes or it is given up. One that was given
    /// up hands nothing on. `pipelining` says that the request came before the answers to a few before it.
    Turn ToBackend(std::uint64_t id, const std::shared_ptr<Connection>& connection, bool pipelining);
    struct FromBackendTurn {
        /// The next of its address at the door, now answering, for the caller to hand over.
        std::shared_ptr<Connection> next;
        /// The connection was given up while it answered, and is to end once its answer is written.
        bool last = false;
    };
    /// The backend has answered `id`, which goes on to `writing`, the stage in which its answer is written.
    FromBackendTurn FromBackend(std::uint64_t id, Stage writing);
    /// For a stop: true when `id` was at the door, which it has left to end.
    bool LeaveDoor(std::uint64_t id);

    /// Counts `bytes` more of a body that `id` holds. While all bodies hold more than their bound, the one
    /// that holds the most is given up to the caller; false, and nothing held, when that is `id`'s own, or
    /// `id` was given up.
    bool Hold(std::uint64_t id, std::size_t bytes, std::vector<std::shared_ptr<Connection>>& givenUp);
    /// Its body is no longer held.
    void Release(std::uint64_t id);
    std::size_t HeldBodyBytes() const;

    /// Every connection held, leaving ones too.
    std::vector<std::shared_ptr<Connection>> All() const;

private:
    struct Entry {
        std::string address;
        std::weak_ptr<Connection> connection;
        Stage stage = Stage::kWaiting;
        bool answered = false;
        Clock::time_point slowFrom = Clock::time_point::max();
        bool pipelining = false;
        std::size_t held = 0;
        /// Given up while it answered, or wrote its answer: no longer counted, and ending after that answer.
        /// While it answers, it keeps its place in the backend.
        bool leaving = false;
    };
    using Entries = std::map<std::uint64_t, Entry>;

    /// The entry to give up for `newcomer`, of its own address or of any, in the order of `Cost` and the
    /// oldest among equals; end() when there is none.
    Entries::iterator Cheapest(Entries::iterator newcomer, bool ownAddress, Clock::time_point now);
    /// The body that holds the most, `growing` among equals, so that the holders of equal bodies do not
    /// close one another in turn.
    Entries::iterator LargestBody(Entries::iterator growing);
    /// The entry of a connection that has not been given up; end() for any other.
    Entries::iterator Live(std::uint64_t id);
    /// Removes the entry, so that its connection goes no further, and adds the connection to `givenUp`; or,
    /// for one whose answer is still to be written, lets it end after that.
    void GiveUp(Entries::iterator entry, std::vector<std::shared_ptr<Connection>>& givenUp);
    /// Lets the next of the address in, when one waits at the door; else frees its place in the backend.
    std::shared_ptr<Connection> NextInBackend(const std::string& address);
    void LeaveDoor(Entries::iterator entry);
    void Erase(Entries::iterator entry);
    /// One connection fewer of `address`.
    void Uncount(const std::string& address);
    void ForgetDoorWhenUnused(const std::string& address);

    const int perAddress_;
    const int total_;
    const std::size_t bodyBytes_;
    const int inBackendPerAddress_;
    mutable std::mutex mutex_;
    /// In the order in which they came, which their numbers keep.
    Entries entries_;
    /// The entries that are leaving, which the bounds do not count.
    int leaving_ = 0;
    std::unordered_map<std::string, int> countByAddress_;
    struct Door {
        int inBackend = 0;
        /// In the order in which they came.
        std::deque<std::pair<std::uint64_t, std::shared_ptr<Connection>>> waiting;
    };
    /// By address, while it holds any connection or has any in the backend.
    std::unordered_map<std::string, Door> doors_;
    std::size_t held_ = 0;
    std::uint64_t lastId_ = 0;
};

}  // namespace server
