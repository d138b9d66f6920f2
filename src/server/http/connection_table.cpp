#include "server/http/connection_table.h"

#include <algorithm>
#include <tuple>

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
    const auto makeRoom = [&](bool ownAddress) {
        const auto cheapest = Cheapest(newcomer, ownAddress);
        if (cheapest != entries_.end()) {
            GiveUp(cheapest, admission.givenUp);
            return true;
        }
        Erase(newcomer);
        admission.refused = true;
        return false;
    };
    if (countByAddress_[address] > perAddress_ && !makeRoom(true)) return admission;
    if (std::ssize(entries_) > total_) makeRoom(false);
    return admission;
}

void ConnectionTable::Leave(std::uint64_t id) {
    const std::lock_guard lock(mutex_);
    if (const auto entry = entries_.find(id); entry != entries_.end()) Erase(entry);
}

bool ConnectionTable::SetStage(std::uint64_t id, Stage stage) {
    const std::lock_guard lock(mutex_);
    const auto entry = entries_.find(id);
    if (entry == entries_.end()) return false;
    entry->second.stage = stage;
    return true;
}

bool ConnectionTable::Answered(std::uint64_t id) {
    const std::lock_guard lock(mutex_);
    const auto entry = entries_.find(id);
    if (entry == entries_.end()) return false;
    entry->second.stage = Stage::kWaiting;
    entry->second.answered = true;
    return true;
}

ConnectionTable::Turn ConnectionTable::ToBackend(std::uint64_t id,
                                                 const std::shared_ptr<Connection>& connection) {
    const std::lock_guard lock(mutex_);
    const auto entry = entries_.find(id);
    if (entry == entries_.end()) return Turn::kGivenUp;
    Door& door = doors_[entry->second.address];
    if (door.inBackend < inBackendPerAddress_) {
        ++door.inBackend;
        entry->second.stage = Stage::kAnswering;
        return Turn::kHandOver;
    }
    entry->second.stage = Stage::kAtDoor;
    door.waiting.emplace_back(id, connection);
    return Turn::kAtDoor;
}

std::shared_ptr<Connection> ConnectionTable::FromBackend(std::uint64_t id, Stage writing) {
    const std::lock_guard lock(mutex_);
    const auto entry = entries_.find(id);
    if (entry == entries_.end() || entry->second.stage != Stage::kAnswering) return nullptr;
    entry->second.stage = writing;
    Door& door = doors_[entry->second.address];
    if (door.waiting.empty()) {
        --door.inBackend;
        return nullptr;
    }
    auto [nextId, next] = std::move(door.waiting.front());
    door.waiting.pop_front();
    entries_.at(nextId).stage = Stage::kAnswering;
    return std::move(next);
}

bool ConnectionTable::LeaveDoor(std::uint64_t id) {
    const std::lock_guard lock(mutex_);
    const auto entry = entries_.find(id);
    if (entry == entries_.end() || entry->second.stage != Stage::kAtDoor) return false;
    LeaveDoor(entry);
    entry->second.stage = Stage::kEnding;
    return true;
}

void ConnectionTable::LeaveDoor(Entries::iterator entry) {
    auto& waiting = doors_[entry->second.address].waiting;
    std::erase_if(waiting, [&](const auto& held) { return held.first == entry->first; });
}

bool ConnectionTable::Hold(std::uint64_t id, std::size_t bytes,
                           std::vector<std::shared_ptr<Connection>>& givenUp) {
    const std::lock_guard lock(mutex_);
    const auto entry = entries_.find(id);
    if (entry == entries_.end()) return false;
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

ConnectionTable::Entries::iterator ConnectionTable::Cheapest(Entries::iterator newcomer, bool ownAddress) {
    const int newcomersCount = countByAddress_[newcomer->second.address];
    auto chosen = entries_.end();
    std::tuple<bool, int, int> chosenCost;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        const Entry& candidate = entry->second;
        if (entry == newcomer || candidate.stage == Stage::kAnswering || candidate.stage == Stage::kWriting ||
            (ownAddress && candidate.address != newcomer->second.address))
            continue;
        // A newcomer takes nothing from an address that holds fewer than its own, and a request under way
        // only from one that holds more.
        const int count = countByAddress_[candidate.address];
        const bool underWay = candidate.answered &&
                              (candidate.stage == Stage::kReadingBody || candidate.stage == Stage::kAtDoor);
        if (count < newcomersCount || (underWay && count == newcomersCount)) continue;
        // Strangers who never finished a request go first, then those who have been answered; within each,
        // the address that holds the most, and then one that is ending, or waiting, before the others.
        const int rank = candidate.stage == Stage::kEnding ? 0 : !candidate.answered ? 1 : underWay ? 3 : 2;
        const std::tuple cost{rank >= 2, -count, rank};
        if (chosen == entries_.end() || cost < chosenCost) {
            chosen = entry;
            chosenCost = cost;
        }
    }
    return chosen;
}

ConnectionTable::Entries::iterator ConnectionTable::LargestBody(Entries::iterator growing) {
    auto largest = growing;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        const Stage stage = entry->second.stage;
        if ((stage == Stage::kReadingBody || stage == Stage::kAtDoor) &&
            entry->second.held > largest->second.held)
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
    if (entry->second.stage == Stage::kAtDoor) LeaveDoor(entry);
    // Not for a connection that goes while answering, as none does unless it is being destroyed.
    if (entry->second.stage == Stage::kAnswering) --doors_[entry->second.address].inBackend;
    if (--countByAddress_[entry->second.address] == 0) {
        countByAddress_.erase(entry->second.address);
        doors_.erase(entry->second.address);
    }
    entries_.erase(entry);
}

}  // namespace server
