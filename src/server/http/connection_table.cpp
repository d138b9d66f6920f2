#include "server/http/connection_table.h"

#include <algorithm>

namespace server {

std::string BoundedAddress(const boost::asio::ip::address& address) {
    if (address.is_v4()) return address.to_string();
    const boost::asio::ip::address_v6 v6 = address.to_v6();
    if (v6.is_v4_mapped())
        return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, v6).to_string();
    boost::asio::ip::address_v6::bytes_type bytes = v6.to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return boost::asio::ip::address_v6(bytes).to_string() + "/64";
}

ConnectionTable::Admission ConnectionTable::Enter(const std::string& address,
                                                  const std::weak_ptr<Connection>& connection) {
    const std::lock_guard lock(mutex_);
    Admission admission{.id = ++lastId_};
    const auto newcomer = entries_.emplace(admission.id, Entry{address, connection}).first;
    ++countByAddress_[address];
    const auto makeRoom = [&](const std::string& from) {
        const auto idle = IdleOf(from, admission.id);
        GiveUp(idle == entries_.end() ? newcomer : idle, admission.givenUp);
        return idle != entries_.end();
    };
    if (countByAddress_[address] > perAddress_ && !makeRoom(address)) return admission;
    if (std::ssize(entries_) > total_) makeRoom("");
    return admission;
}

void ConnectionTable::Leave(std::uint64_t id) {
    const std::lock_guard lock(mutex_);
    if (const auto entry = entries_.find(id); entry != entries_.end()) Erase(entry);
}

void ConnectionTable::SetStage(std::uint64_t id, Stage stage) {
    const std::lock_guard lock(mutex_);
    if (const auto entry = entries_.find(id); entry != entries_.end()) entry->second.stage = stage;
}

bool ConnectionTable::Hold(std::uint64_t id, std::size_t bytes,
                           std::vector<std::shared_ptr<Connection>>& givenUp) {
    const std::lock_guard lock(mutex_);
    // One that was given up closes as soon as its thread takes the close, which its read may come before.
    const auto entry = entries_.find(id);
    if (entry == entries_.end()) return true;
    entry->second.held += bytes;
    held_ += bytes;
    while (held_ > bodyBytes_) {
        const auto largest = LargestBody(entry);
        if (largest == entry) {
            entry->second.held -= bytes;
            held_ -= bytes;
            return false;
        }
        GiveUp(largest, givenUp);
    }
    return true;
}

void ConnectionTable::Release(std::uint64_t id) {
    const std::lock_guard lock(mutex_);
    if (const auto entry = entries_.find(id); entry != entries_.end()) {
        held_ -= entry->second.held;
        entry->second.held = 0;
    }
}

std::size_t ConnectionTable::HeldBodyBytes() const {
    const std::lock_guard lock(mutex_);
    return held_;
}

std::vector<std::shared_ptr<Connection>> ConnectionTable::All() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::shared_ptr<Connection>> all;
    for (const auto& [id, entry] : entries_) {
        if (auto connection = entry.connection.lock()) all.push_back(std::move(connection));
    }
    return all;
}

ConnectionTable::Entries::iterator ConnectionTable::IdleOf(const std::string& address,
                                                           std::uint64_t newcomer) {
    auto chosen = entries_.end();
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if (entry->first == newcomer || entry->second.stage != Stage::kWaiting ||
            (!address.empty() && entry->second.address != address))
            continue;
        if (!address.empty()) return entry;
        if (chosen == entries_.end() ||
            countByAddress_[entry->second.address] > countByAddress_[chosen->second.address])
            chosen = entry;
    }
    return chosen;
}

ConnectionTable::Entries::iterator ConnectionTable::LargestBody(Entries::iterator growing) {
    auto largest = growing;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if (entry->second.stage == Stage::kReadingBody && entry->second.held > largest->second.held)
            largest = entry;
    }
    return largest;
}

void ConnectionTable::GiveUp(Entries::iterator entry, std::vector<std::shared_ptr<Connection>>& givenUp) {
    if (auto connection = entry->second.connection.lock()) givenUp.push_back(std::move(connection));
    Erase(entry);
}

void ConnectionTable::Erase(Entries::iterator entry) {
    held_ -= entry->second.held;
    if (--countByAddress_[entry->second.address] == 0) countByAddress_.erase(entry->second.address);
    entries_.erase(entry);
}

}  // namespace server
