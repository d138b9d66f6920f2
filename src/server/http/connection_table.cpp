/*
 * Decides which connections stay, which requests may go to the backend and whose body is dropped
 * when too many bytes are held. Enter gives a connection its number, under which later calls move
 * it through its stages: ToBackend takes one of its address's places or queues the request at the
 * door, and FromBackend passes that place on. The public calls take one mutex, and the private
 * helpers count on it being held. The table closes nothing itself: connections given up or let in
 * are returned, so that the caller acts on them after the lock is released.
 */
#include "server/http/connection_table.h"

#include <algorithm>
#include <tuple>

namespace server {
namespace {

using Stage = ConnectionTable::Stage;

/// Lower goes first: one that ends; one that is slow in its head or body, or sends its requests before
/// their turn; one that has never been answered, since it may be a stranger's; one that has been answered
/// and waits for its next request, as a player's kept connection does, or takes a file; and last a request
/// under way on a connection that has been answered.
enum Rank : int { kEnds, kHoldsOn, kUnanswered, kKept, kUnderWay };

bool Reading(Stage stage) {
    return stage == Stage::kReadingHead || stage == Stage::kReadingBody;
}

// Entries in these two stages are not erased when given up but marked as leaving. A file being
// taken is not among them, so its connection can be closed midway.
bool InBackendOrWriting(Stage stage) {
    return stage == Stage::kAnswering || stage == Stage::kWriting;
}

}  // namespace

// An IPv4 client seen through an IPv6 socket gets the same text as one seen directly, so both
// share one count. For other IPv6 addresses the last 8 of the 16 bytes are zeroed, and building
// the address anew from its bytes also drops any scope.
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
                                                  const std::weak_ptr<Connection>& connection,
                                                  Clock::time_point now) {
    const std::lock_guard lock(mutex_);
    Admission admission{.id = ++lastId_};
    // The newcomer is entered and counted before the bounds are checked, so the checks below use
    // "more than" and Cheapest has to skip it.
    const auto newcomer = entries_.emplace(admission.id, Entry{address, connection}).first;
    ++countByAddress_[address];
    const auto makeRoom = [&](bool ownAddress) {
        const auto cheapest = Cheapest(newcomer, ownAddress, now);
        if (cheapest != entries_.end()) {
            GiveUp(cheapest, admission.givenUp);
            return true;
        }
        // This ends the newcomer's iterator, so a refusal for its own address must return before
        // the second bound is tried.
        Erase(newcomer);
        admission.refused = true;
        return false;
    };
    // With a bound of 4, the fifth connection makes the count 5 and one must go, which brings it
    // back to 4.
    if (countByAddress_[address] > perAddress_ && !makeRoom(true)) return admission;
    // Leaving entries are taken off: with a bound of 100, 103 entries of which 3 are leaving still
    // fit.
    if (std::ssize(entries_) - leaving_ > total_) makeRoom(false);
    return admission;
}

void ConnectionTable::Leave(std::uint64_t id) {
    const std::lock_guard lock(mutex_);
    if (const auto entry = entries_.find(id); entry != entries_.end()) Erase(entry);
}

// Leaving entries count as absent here, which is how a connection that was given up learns to go
// no further. Leave, FromBackend and Release search directly instead, since a leaving entry must
// still be cleaned up.
ConnectionTable::Entries::iterator ConnectionTable::Live(std::uint64_t id) {
    const auto entry = entries_.find(id);
    return entry == entries_.end() || entry->second.leaving ? entries_.end() : entry;
}

bool ConnectionTable::SetStage(std::uint64_t id, Stage stage, Clock::time_point slowFrom) {
    const std::lock_guard lock(mutex_);
    const auto entry = Live(id);
    if (entry == entries_.end()) return false;
    entry->second.stage = stage;
    // A call without a time sets this back to the far future, so an earlier deadline does not make
    // a later stage look slow.
    entry->second.slowFrom = slowFrom;
    return true;
}

bool ConnectionTable::Answered(std::uint64_t id) {
    const std::lock_guard lock(mutex_);
    const auto entry = Live(id);
    if (entry == entries_.end()) return false;
    entry->second.stage = Stage::kWaiting;
    entry->second.answered = true;
    return true;
}

ConnectionTable::Turn ConnectionTable::ToBackend(std::uint64_t id,
                                                 const std::shared_ptr<Connection>& connection,
                                                 bool pipelining) {
    const std::lock_guard lock(mutex_);
    const auto entry = Live(id);
    if (entry == entries_.end()) return Turn::kGivenUp;
    entry->second.pipelining = pipelining;
    Door& door = doors_[entry->second.address];
    if (door.inBackend < inBackendPerAddress_) {
        ++door.inBackend;
        entry->second.stage = Stage::kAnswering;
        return Turn::kHandOver;
    }
    entry->second.stage = Stage::kAtDoor;
    // The queue holds a shared pointer, while the entry has only a weak one, so waiting here keeps
    // the connection alive.
    door.waiting.emplace_back(id, connection);
    return Turn::kAtDoor;
}

ConnectionTable::FromBackendTurn ConnectionTable::FromBackend(std::uint64_t id, Stage writing) {
    const std::lock_guard lock(mutex_);
    const auto entry = entries_.find(id);
    // The stage check lets a request give back its place only once: a second call finds another
    // stage and changes nothing.
    if (entry == entries_.end() || entry->second.stage != Stage::kAnswering) return {};
    entry->second.stage = writing;
    return {.next = NextInBackend(entry->second.address), .last = entry->second.leaving};
}

// When one waits, the place passes straight to it and the number in the backend stays the same.
// With 2 in the backend and 1 waiting, the first answer leaves 2 and 0, the second 1 and 0.
std::shared_ptr<Connection> ConnectionTable::NextInBackend(const std::string& address) {
    Door& door = doors_[address];
    if (door.waiting.empty()) {
        --door.inBackend;
        return nullptr;
    }
    auto [nextId, next] = std::move(door.waiting.front());
    door.waiting.pop_front();
    // The entry is there because Erase takes a connection at the door out of the queue as well.
    entries_.at(nextId).stage = Stage::kAnswering;
    // A structured binding is not moved from implicitly on return, so the move is spelled out.
    return std::move(next);
}

// False also when the request was handed over just before: the mutex settles which came first, and
// a request in the backend is then left to be answered.
bool ConnectionTable::LeaveDoor(std::uint64_t id) {
    const std::lock_guard lock(mutex_);
    const auto entry = Live(id);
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
    const auto entry = Live(id);
    if (entry == entries_.end()) return false;
    // The bytes are added first, so that the growing body is compared at its new size. With a
    // bound of 100, A holding 60 and B 30, B asking for 20 reaches 50 and A is given up; B asking
    // for 40 reaches 70, is itself the largest, and goes back to 30.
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
        // Setting the entry to zero as well keeps a second Release, or a later Erase, from
        // subtracting the same bytes twice.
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
        // A connection already being destroyed can no longer be locked, and is passed over.
        if (auto connection = entry.connection.lock()) all.push_back(std::move(connection));
    }
    return all;
}

ConnectionTable::Entries::iterator ConnectionTable::Cheapest(Entries::iterator newcomer, bool ownAddress,
                                                             Clock::time_point now) {
    const int newcomersCount = countByAddress_[newcomer->second.address];
    // Those that end only once their answers are written hold files beside the table's bound.
    const bool mayLeave = leaving_ < std::max(1, total_ / 8);
    auto chosen = entries_.end();
    std::tuple<int, int, int> chosenCost;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        const Entry& candidate = entry->second;
        // This comes before the count is looked up below, since that lookup would insert a zero
        // for an address with only leaving connections, and its door would then seem to be in use.
        if (candidate.leaving) continue;
        if (entry == newcomer || (ownAddress && candidate.address != newcomer->second.address)) continue;
        // A connection that pipelines may be chosen even while it is answered, but only while few
        // are leaving: with a total of 64, while fewer than 8 are.
        if (InBackendOrWriting(candidate.stage) && !(candidate.pipelining && mayLeave)) continue;
        const bool holdsOn = candidate.pipelining || (Reading(candidate.stage) && now >= candidate.slowFrom);
        const bool underWay = Reading(candidate.stage) || candidate.stage == Stage::kAtDoor;
        const Rank rank = candidate.stage == Stage::kEnding ? kEnds
                          : holdsOn                         ? kHoldsOn
                          : !candidate.answered             ? kUnanswered
                          : underWay                        ? kUnderWay
                                                            : kKept;
        // Otherwise a newcomer takes nothing from an address that holds fewer than its own, and a request
        // under way only from one that holds more.
        const int count = countByAddress_[candidate.address];
        // If the newcomer's address holds 3 with it, an unanswered or kept connection can go from
        // an address with 3 or more, one under way only from 4 or more. Within the newcomer's own
        // address the counts are equal, so none under way gives way there.
        if (rank > kHoldsOn && (count < newcomersCount || (rank == kUnderWay && count == newcomersCount)))
            continue;
        // Within each of the three groups, the address that holds the most goes first.
        const int group = rank <= kHoldsOn ? 0 : rank == kUnanswered ? 1 : 2;
        // The count stands before the rank, so in the last group a request under way at an address
        // with 5, costing (2, -5, 4), goes before a kept connection at one with 4, costing (2, -4,
        // 3).
        const std::tuple cost{group, -count, static_cast<int>(rank)};
        // Strictly less, so that among equals the first one met stays, which is the oldest as the
        // map runs by number.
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
    if (!InBackendOrWriting(entry->second.stage)) {
        // Locked before Erase, which may drop the reference that the door's queue holds.
        if (auto connection = entry->second.connection.lock()) givenUp.push_back(std::move(connection));
        return Erase(entry);
    }
    // It stays until it closes, so that a stop reaches it, but counts no more.
    const std::string address = entry->second.address;
    entry->second.leaving = true;
    ++leaving_;
    held_ -= entry->second.held;
    entry->second.held = 0;
    // The address may take a new connection at once, though a place in the backend stays taken
    // until the answer comes.
    Uncount(address);
}

void ConnectionTable::Erase(Entries::iterator entry) {
    // A copy, because the entry's own string is gone once it is erased.
    const std::string address = entry->second.address;
    held_ -= entry->second.held;
    if (entry->second.stage == Stage::kAtDoor) LeaveDoor(entry);
    // Not for a connection that goes while answering, as none does unless it is being destroyed.
    if (entry->second.stage == Stage::kAnswering) --doors_[address].inBackend;
    const bool leaving = entry->second.leaving;
    entries_.erase(entry);
    // A leaving entry was already uncounted in GiveUp; doing it again would take away the count of
    // another connection.
    if (!leaving) return Uncount(address);
    --leaving_;
    ForgetDoorWhenUnused(address);
}

void ConnectionTable::Uncount(const std::string& address) {
    // Zero counts are removed, because ForgetDoorWhenUnused takes the mere presence of an address
    // as a sign that it still holds connections.
    if (--countByAddress_[address] == 0) countByAddress_.erase(address);
    ForgetDoorWhenUnused(address);
}

void ConnectionTable::ForgetDoorWhenUnused(const std::string& address) {
    const auto door = doors_.find(address);
    // A leaving connection may still be in the backend after its address's count is gone. Dropping
    // the door then would let newcomers of that address start again from zero places taken.
    if (door != doors_.end() && door->second.inBackend == 0 && door->second.waiting.empty() &&
        !countByAddress_.contains(address))
        doors_.erase(door);
}

}  // namespace server
