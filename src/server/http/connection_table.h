#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace server {

class Connection;

/// The connections that a server holds. When a newcomer takes one above a bound, the oldest of its
/// address, or of all, that is not being answered is given up: a stranger who fills the server closes
/// his own connections first, and the newest client is always heard.
class ConnectionTable {
public:
    ConnectionTable(int perAddress, int total) : perAddress_(perAddress), total_(total) {}

    struct Admission {
        std::uint64_t id = 0;
        /// For the caller to close; it may include the newcomer, when all the others are being answered.
        std::vector<std::shared_ptr<Connection>> givenUp;
    };
    Admission Enter(const std::string& address, const std::weak_ptr<Connection>& connection);
    /// Without effect for a connection that was given up.
    void Leave(std::uint64_t id);
    /// A connection that is being answered, its answer written unless that is a file, is never given up.
    void SetAnswering(std::uint64_t id, bool answering);
    std::vector<std::shared_ptr<Connection>> All() const;

private:
    struct Entry {
        std::string address;
        std::weak_ptr<Connection> connection;
        bool answering = false;
    };
    using Entries = std::map<std::uint64_t, Entry>;

    /// Removes the oldest entry that may be given up, of `address` or of any when it is empty, and adds
    /// its connection to `givenUp`. False when there is none.
    bool GiveUpOldest(const std::string& address, std::vector<std::shared_ptr<Connection>>& givenUp);
    void Erase(Entries::iterator entry);

    const int perAddress_;
    const int total_;
    mutable std::mutex mutex_;
    /// In the order in which they came, which their numbers keep.
    Entries entries_;
    std::unordered_map<std::string, int> countByAddress_;
    std::uint64_t lastId_ = 0;
};

}  // namespace server
