#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include <boost/asio/ip/address.hpp>

namespace server {

class Connection;

/// What the bounds of one address count: an IPv4 address, or the /64 network of an IPv6 one, which one
/// holder commonly has whole.
std::string BoundedAddress(const boost::asio::ip::address& address);

/// The connections that a server holds, and the request bodies that they hold. A newcomer above a bound
/// of connections closes a connection that has no request under way: the oldest idle one of its own
/// address, or of the address that holds the most. When there is none, the newcomer is refused, so a
/// request whose head has come is never cut for a newcomer.
class ConnectionTable {
public:
    ConnectionTable(int perAddress, int total, std::size_t bodyBytes)
        : perAddress_(perAddress), total_(total), bodyBytes_(bodyBytes) {}

    struct Admission {
        std::uint64_t id = 0;
        /// For the caller to close; it is only the newcomer, when it is refused.
        std::vector<std::shared_ptr<Connection>> givenUp;
    };
    Admission Enter(const std::string& address, const std::weak_ptr<Connection>& connection);
    /// Without effect for a connection that was given up.
    void Leave(std::uint64_t id);

    /// Where a connection is in its request. One waits for a request until its head has come whole. Only
    /// one that waits may be given up for a newcomer, and one that reads a body for another body. A file
    /// is sent as if waiting, since a client may take it as slowly as it likes.
    enum class Stage { kWaiting, kReadingBody, kAnswering };
    void SetStage(std::uint64_t id, Stage stage);

    /// Counts `bytes` more of a body that `id` holds, unless it was given up. While all bodies hold more
    /// than their bound, the one that holds the most is given up to the caller; false, and nothing held,
    /// when that is `id`'s own.
    bool Hold(std::uint64_t id, std::size_t bytes, std::vector<std::shared_ptr<Connection>>& givenUp);
    /// Its body is no longer held.
    void Release(std::uint64_t id);
    std::size_t HeldBodyBytes() const;

    std::vector<std::shared_ptr<Connection>> All() const;

private:
    struct Entry {
        std::string address;
        std::weak_ptr<Connection> connection;
        Stage stage = Stage::kWaiting;
        std::size_t held = 0;
    };
    using Entries = std::map<std::uint64_t, Entry>;

    /// The oldest waiting entry other than `newcomer`, of `address`, or of the address holding the most
    /// connections when it is empty; end() when there is none.
    Entries::iterator IdleOf(const std::string& address, std::uint64_t newcomer);
    /// The body that holds the most, `growing` among equals, so that the holders of equal bodies do not
    /// close one another in turn.
    Entries::iterator LargestBody(Entries::iterator growing);
    /// Removes the entry and adds its connection, unless it is already ending, to `givenUp`.
    void GiveUp(Entries::iterator entry, std::vector<std::shared_ptr<Connection>>& givenUp);
    void Erase(Entries::iterator entry);

    const int perAddress_;
    const int total_;
    const std::size_t bodyBytes_;
    mutable std::mutex mutex_;
    /// In the order in which they came, which their numbers keep.
    Entries entries_;
    std::unordered_map<std::string, int> countByAddress_;
    std::size_t held_ = 0;
    std::uint64_t lastId_ = 0;
};

}  // namespace server
