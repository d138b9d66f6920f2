#include "server/http/connection_table.h"

namespace server {

ConnectionTable::Admission ConnectionTable::Enter(const std::string& address,
                                                  const std::weak_ptr<Connection>& connection) {
    const std::lock_guard lock(mutex_);
    Admission admission{.id = ++lastId_};
    entries_.emplace(admission.id, Entry{address, connection});
    ++countByAddress_[address];
    while (countByAddress_.contains(address) && countByAddress_[address] > perAddress_ &&
           GiveUpOldest(address, admission.givenUp)) {
    }
    if (std::ssize(entries_) > total_) GiveUpOldest("", admission.givenUp);
    return admission;
}

void ConnectionTable::Leave(std::uint64_t id) {
    const std::lock_guard lock(mutex_);
    if (const auto entry = entries_.find(id); entry != entries_.end()) Erase(entry);
}

void ConnectionTable::SetAnswering(std::uint64_t id, bool answering) {
    const std::lock_guard lock(mutex_);
    if (const auto entry = entries_.find(id); entry != entries_.end()) entry->second.answering = answering;
}

std::vector<std::shared_ptr<Connection>> ConnectionTable::All() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::shared_ptr<Connection>> all;
    for (const auto& [id, entry] : entries_) {
        if (auto connection = entry.connection.lock()) all.push_back(std::move(connection));
    }
    return all;
}

bool ConnectionTable::GiveUpOldest(const std::string& address,
                                   std::vector<std::shared_ptr<Connection>>& givenUp) {
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if (entry->second.answering || (!address.empty() && entry->second.address != address)) continue;
        // One that is already ending needs no closing.
        if (auto connection = entry->second.connection.lock()) givenUp.push_back(std::move(connection));
        Erase(entry);
        return true;
    }
    return false;
}

void ConnectionTable::Erase(Entries::iterator entry) {
    if (--countByAddress_[entry->second.address] == 0) countByAddress_.erase(entry->second.address);
    entries_.erase(entry);
}

}  // namespace server
