#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "server/storage/database.h"
#include "server/storage/leaderboards.h"

namespace server {

struct Options;

/// The most coins that a player can hold.
inline constexpr double kMaxCoins = 1e300;

/// Thrown to end a request with one of the protocol's error texts and undo what it did.
struct Refusal {
    const char* errorText;
};

inline void Require(bool condition, const char* errorText) {
    if (!condition) throw Refusal{errorText};
}

/// One correctly signed request, inside its transaction.
struct Request {
    Database& db;
    /// Null where the request only reads, since the lists are kept by the connection that writes.
    Leaderboards* leaderboards;
    const Options& options;
    /// The action's own fields.
    const nlohmann::json& fields;
    std::chrono::sys_seconds now;
    /// A random number, for what the action leaves to chance.
    std::uint64_t draw = 0;
    int clientVersion = 0;
    /// The token's account; 0 only in an action that is open to anyone.
    Uid uid = 0;
    /// The token that the request came with, which is a secret.
    std::string_view token;
    /// An upload's record as it is stored, made before the writer's turn so that the writer need not read
    /// and write its JSON; empty when it is yet to be made.
    std::string_view storedRecord;

    /// The field when it is a text, otherwise "".
    std::string Text(std::string_view key) const;
    /// The comma-separated items of a text field. Refuses an unreasonable number of them.
    std::vector<std::string> List(std::string_view key) const;
    /// A number, sent as such or as decimal text; none when absent. Refuses anything else.
    std::optional<double> Number(std::string_view key) const;
    /// The kept lists. Throws std::logic_error in an action that only reads.
    Leaderboards& Boards() const;
};

enum class Access { Account, Anyone };

/// An action, and the function that makes the payload of its answer (null for an empty one).
struct Action {
    std::string_view name;
    nlohmann::json (*handle)(Request&);
    Access access = Access::Account;
    /// In place of `handle`: writes the payload as JSON text, for one that is mostly text kept from before.
    std::string (*write)(Request&) = nullptr;
    /// Changes nothing and uses no kept lists, so that it may run beside the writer, on a connection that
    /// takes no lock of a write.
    bool readsOnly = false;
    /// A field whose presence makes an action that otherwise reads only write as well.
    std::string_view writesWith;

    bool ReadsOnly(const nlohmann::json& fields) const;
};

/// The record of an upload's "data" as it is stored, the secrets that a game keeps in it blanked. Refuses
/// one that is not a JSON object.
std::string StoredRecordOf(std::string_view data);

/// The account number that a public id stands for, or 0, which is nobody's.
Uid ParseUid(std::string_view publicId);

// One table for each file of this folder.
std::span<const Action> AccountActions();
std::span<const Action> AllianceActions();
std::span<const Action> BuildingActions();
std::span<const Action> EventActions();
std::span<const Action> InvitationActions();
std::span<const Action> RankingActions();
std::span<const Action> RewardActions();
std::span<const Action> StoreActions();
std::span<const Action> TicketActions();
std::span<const Action> UploadActions();

inline auto ActionTables() {
    return std::array{AccountActions(),  UploadActions(), RewardActions(), InvitationActions(),
                      RankingActions(),  StoreActions(),  TicketActions(), BuildingActions(),
                      AllianceActions(), EventActions()};
}

}  // namespace server
