/*
 * Runs alliances between players: asking, answering, raising friendship, parting, and collecting
 * the coins and gems that allies yield. An alliance is stored as two rows, one seen from each
 * side, and the handlers write both in one statement so that the friendship stays equal. A request
 * is a single row from sender to receiver, which the answer deletes. Friendship feeds collection:
 * its sum over all allies sets the amount, buildings multiply and cap it, and a timer for each
 * yield spaces the collections.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "protocol/action_names.h"
#include "protocol/error_texts.h"
#include "server/actions/buildings.h"
#include "server/actions/request.h"
#include "server/actions/tickets.h"
#include "server/actions/timers.h"
#include "server/storage/standings.h"

namespace server {
namespace {

namespace action = protocol::action;
namespace error = protocol::error;
using nlohmann::json;

constexpr int kMaxFriendship = 5;
constexpr int kGemsPerFriendship = 10;
constexpr int kRecommendations = 10;
constexpr int kRequestsListed = 100;
constexpr std::chrono::hours kCollectionWait{1};

/// Something that allies yield, and the box that limits how much of it.
struct Yield {
    // The field of the answer that carries the collected amount.
    const char* key;
    // Names the timer that holds back the next collection. Each yield has its own, so collecting
    // coins does not delay gems.
    const char* timer;
    Building box;
    /// The building that multiplies it, if any.
    const Building* mine;
    const char* nothingToCollect;
};

constexpr Yield kMoney{"money", "collect/money", kGoldBox, &kGoldMine, error::kGainGoldFailed};
constexpr Yield kGems{"gem", "collect/gem", kGemBox, nullptr, error::kGainGemFailed};

/// The level of friendship, or 0 between players who are not allies.
int Friendship(Database& db, Uid uid, Uid other) {
    return db.Integer("SELECT friendship FROM alliances WHERE uid = ? AND ally = ?", {uid, other})
        .value_or(0);
}

// The arguments go sender first, but the query binds the receiver first. Direction matters:
// callers that want to know of a request either way ask twice with the players swapped.
bool HasAsked(Database& db, Uid sender, Uid receiver) {
    return db.Integer("SELECT 1 FROM alliance_requests WHERE receiver = ? AND sender = ?", {receiver, sender})
        .has_value();
}

bool HasRoom(Database& db, Uid uid) {
    // The count has to be below the limit, leaving a place for one more ally. With the hall at
    // level 0 the limit is 5, so a player with 4 allies has room and one with 5 has none.
    return db.Integer("SELECT count(*) FROM alliances WHERE uid = ?", {uid}) <
           BuildingEffect(db, uid, kAllianceHall);
}

Uid OtherPlayer(Request& request, const char* errorText) {
    // The uid is looked up rather than just parsed, so that callers store no request or alliance
    // with an account that does not exist.
    const auto uid =
        request.db.Integer("SELECT uid FROM accounts WHERE uid = ?", {ParseUid(request.Text("uid"))});
    Require(uid.has_value(), errorText);
    return *uid;
}

json FriendshipFields(int friendship) {
    // The cost is that of leaving the given level: from friendship 3 it is 30 gems.
    return {{"friendship", friendship}, {"upgrade_gem_cost", friendship * kGemsPerFriendship}};
}

json WithFriendships(Request& request, json profiles) {
    for (json& profile : profiles) {
        profile.update(FriendshipFields(Friendship(request.db, request.uid, profile["uid"])));
        // The client gets the google_id under the name "uid". This has to follow the friendship
        // lookup, which needs the account's own uid.
        profile["uid"] = profile["google_id"];
    }
    return profiles;
}

int Wait(Request& request, const Yield& yield) {
    // A timer that was not started counts as no wait, so a first collection is possible at once.
    return SecondsLeft(request, yield.timer).value_or(0);
}

int Collectable(Request& request, const Yield& yield) {
    if (Wait(request, yield) > 0) return 0;
    Database& db = request.db;
    const int friendship =
        db.Integer("SELECT sum(friendship) FROM alliances WHERE uid = ?", {request.uid}).value_or(0);
    const int rate = yield.mine ? BuildingEffect(db, request.uid, *yield.mine) : 1;
    // With friendships of 1, 2 and 3 the sum is 6. A gold mine at level 1 makes that 12000 coins,
    // which a gold box at level 0 cuts to 5000; the same allies yield 6 gems, cut to 5 by a gem
    // box at level 0.
    return std::min(friendship * rate, BuildingEffect(db, request.uid, yield.box));
}

json AllianceInformation(Request& request) {
    Database& db = request.db;
    const json allies = db.Rows(
        "SELECT * FROM profiles WHERE uid IN (SELECT ally FROM alliances WHERE uid = ?)", {request.uid});
    const json askers = db.Rows(
        "SELECT profiles.* FROM alliance_requests JOIN profiles ON uid = sender WHERE receiver = ? LIMIT ?",
        {request.uid, kRequestsListed});
    // The time to the next collection is the longer of the two waits, so once it has run out both
    // yields are ready.
    return {{"alliance_info", WithFriendships(request, allies)},
            {"alliance_request_info", WithFriendships(request, askers)},
            {"uncollect_money", Collectable(request, kMoney)},
            {"uncollect_gem", Collectable(request, kGems)},
            {"max_money", BuildingEffect(db, request.uid, kGoldBox)},
            {"max_gem", BuildingEffect(db, request.uid, kGemBox)},
            {"next_collect_time_left", std::max(Wait(request, kMoney), Wait(request, kGems))},
            {"alliance_max_friendship", kMaxFriendship},
            {"max_alliance", BuildingEffect(db, request.uid, kAllianceHall)}};
}

json Recommend(Request& request) {
    Database& db = request.db;
    json strangers = json::array();
    // Allies and players with a request pending in either direction are dropped after the draw, so
    // the list may be shorter than kRecommendations.
    for (const json& profile : RandomProfiles(db, request.uid, kRecommendations, request.draw)) {
        const Uid other = profile["uid"];
        if (!Friendship(db, request.uid, other) && !HasAsked(db, request.uid, other) &&
            !HasAsked(db, other, request.uid))
            strangers.push_back(profile);
    }
    return {{"recommend_info", WithFriendships(request, strangers)}};
}

json Invite(Request& request) {
    Database& db = request.db;
    const Uid other = OtherPlayer(request, error::kAllianceInviteNotExist);
    // The order of the checks decides which error the client sees when several apply.
    Require(!Friendship(db, request.uid, other), error::kAllianceInviteBeAlliance);
    Require(other != request.uid, error::kAllianceInviteSelf);
    Require(!HasAsked(db, request.uid, other), error::kAllianceInviteInviting);
    // A player who has already been asked by the other must answer that request; a second one in
    // the opposite direction is refused.
    Require(!HasAsked(db, other, request.uid), error::kAllianceInviteBeInviting);
    Require(HasRoom(db, request.uid), error::kAllianceInviteMaxSelf);
    Require(HasRoom(db, other), error::kAllianceInviteMaxOther);
    db.Run("INSERT INTO alliance_requests (sender, receiver) VALUES (?, ?)", {request.uid, other});
    return {};
}

json Respond(Request& request) {
    Database& db = request.db;
    const Uid other = OtherPlayer(request, error::kAllianceRespondNotExist);
    const std::string answer = request.Text("answer");
    Require(answer == "accept" || answer == "reject", error::kAllianceRespondAnswer);
    // The deletion doubles as the check that there was a request: Run gives the number of rows
    // changed, and 0 fails here.
    Require(db.Run("DELETE FROM alliance_requests WHERE receiver = ? AND sender = ?", {request.uid, other}),
            error::kAllianceRespondNotInvite);
    if (answer == "reject") return {};
    // Both players had room when the request was sent, but either may have gained allies since, so
    // room is checked again.
    Require(HasRoom(db, request.uid), error::kAllianceRespondMaxSelf);
    Require(HasRoom(db, other), error::kAllianceRespondMaxOther);
    // The numbered parameters write the pair in both orders. Friendship and HasRoom look up one
    // side only and rely on finding a row for each player.
    db.Run("INSERT INTO alliances (uid, ally) VALUES (?1, ?2), (?2, ?1)", {request.uid, other});
    return {};
}

json Upgrade(Request& request) {
    const Uid other = ParseUid(request.Text("uid"));
    const int friendship = Friendship(request.db, request.uid, other);
    // Friendship gives 0 for strangers, so this also covers a uid that belongs to nobody.
    Require(friendship > 0, error::kAllianceUpgradeNotAlliance);
    // The ally may have paid for this level in the meantime.
    Require(request.Number("friendship") == friendship, error::kAllianceUpgradeLevel);
    Require(friendship < kMaxFriendship, error::kAllianceUpgradeMaximum);
    request.db.Run(
        "UPDATE alliances SET friendship = ?3 WHERE (uid = ?1 AND ally = ?2) OR (uid = ?2 AND ally = ?1)",
        {request.uid, other, friendship + 1});
    // Describes the level just reached: going from 2 to 3 answers with friendship 3 and 30 gems
    // for the next step.
    return FriendshipFields(friendship + 1);
}

json Remove(Request& request) {
    const bool removed =
        request.db.Run("DELETE FROM alliances WHERE (uid = ?1 AND ally = ?2) OR (uid = ?2 AND ally = ?1)",
                       {request.uid, ParseUid(request.Text("uid"))});
    Require(removed, error::kAllianceRemoveNotAlliance);
    return json::object();
}

// The yield is a template argument so that each instance is a plain handler taking just the
// request, as the table of actions needs.
template <const Yield& yield>
json Collect(Request& request) {
    // Must come before the timer starts, since Collectable gives 0 while that timer runs.
    const int amount = Collectable(request, yield);
    Require(amount > 0, yield.nothingToCollect);
    StartTimer(request, yield.timer, kCollectionWait);
    return {{yield.key, amount}};
}

constexpr Action kAllianceActions[] = {
    {action::kAllianceInfo, AllianceInformation},
    {action::kAllianceRecommend, Recommend},
    {action::kAllianceRequestSend, Invite},
    {action::kAllianceRequestRespond, Respond},
    {action::kAllianceUpgrade, Ticketed<Upgrade, error::kAllianceUpgradeTicket>},
    {action::kAllianceRemove, Ticketed<Remove, error::kAllianceRemoveTicket>},
    {action::kAllianceCollectMoney, Ticketed<Collect<kMoney>, error::kGainGoldTicket>},
    {action::kAllianceCollectGem, Ticketed<Collect<kGems>, error::kGainGemTicket>},
};

}  // namespace

std::span<const Action> AllianceActions() {
    return kAllianceActions;
}

}  // namespace server
