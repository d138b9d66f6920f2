/*
 * Carries out trades so that one whose answer was lost can still be settled. Each order is written
 * with a fresh ticket into the player's appended data and uploaded before the request itself goes
 * out. An answer or a final refusal removes the entry again. If neither comes, `AccomplishTrade`
 * finds the entry and asks the server what became of its ticket. The entry decides between the two
 * paths: whichever finds its ticket still recorded settles the trade, and the other reports
 * failure.
 */
#include "vintrel/economy/trades.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "protocol/action_names.h"
#include "protocol/error_texts.h"
#include "vintrel/gamble/data_pack.h"
#include "vintrel/gamble/gamble_requests.h"
#include "vintrel/vintrel.h"

namespace vintrel {
namespace {

namespace action = protocol::action;
namespace error = protocol::error;
using nlohmann::json;

// The queue lies under `trade` inside this data. It maps a trade's key to its `ticket` and, if
// given, its `user_data`.
constexpr char kAppendKey[] = "gambleData";
constexpr char kQueueKey[] = "trade";

// What sets one kind of trade apart. The rows of `kKinds` must follow the order of `Trade`,
// because `KindOf` uses the enum's value as an index and `generateAction` turns a position back
// into the enum.
struct Kind {
    /// Part of the stored key.
    const char* name;
    std::string_view action;
    /// The field that names the target, if there is one.
    const char* subTypeField;
    // Refuses the ticket and not the trade, so `OnRefusal` may try again with a new one.
    std::string_view ticketRefused;
};

/// By `Trade`.
constexpr auto kKinds = std::to_array<Kind>({
    {"UpgradeBuilding", action::kBuildingUpgrade, "building", error::kUpgradeTicket},
    {"UpgradeBuildingImmediately", action::kBuildingSpeedUp, "building", error::kUpgradeImmediatelyTicket},
    {"UpgradeAlliance", action::kAllianceUpgrade, "uid", error::kAllianceUpgradeTicket},
    {"RemoveAlliance", action::kAllianceRemove, "uid", error::kAllianceRemoveTicket},
    {"GainGold", action::kAllianceCollectMoney, nullptr, error::kGainGoldTicket},
    {"GainGem", action::kAllianceCollectGem, nullptr, error::kGainGemTicket},
});

/// Refusals of the trade itself, which a new ticket would not change.
constexpr auto kTradeRefusals = std::to_array<std::string_view>({
    error::kUpgradeFailed,
    error::kUpgradeImmediatelyFailed,
    error::kGainGoldFailed,
    error::kGainGemFailed,
    error::kAllianceUpgradeNotAlliance,
    error::kAllianceUpgradeLevel,
    error::kAllianceUpgradeMaximum,
    error::kAllianceRemoveNotAlliance,
});

const Kind& KindOf(Trade tradeType) {
    // `at` throws for a value that has no row.
    return kKinds.at(static_cast<std::size_t>(tradeType));
}

/// Null for an action that is no trade.
const Kind* FindKind(std::string_view actionName) {
    const auto kind = std::ranges::find(kKinds, actionName, &Kind::action);
    return kind == kKinds.end() ? nullptr : &*kind;
}

std::string KeyOf(Trade tradeType, const std::string& subType) {
    // Upgrading `gold_box` gives `UpgradeBuildinggold_box`. A kind without a target has its bare
    // name, so just one `GainGold` can be open at a time. The key is stored with the player, so
    // renaming a kind would orphan open entries.
    return KindOf(tradeType).name + subType;
}

}  // namespace

/// A trade as its caller asked for it, with the ticket of its latest try.
struct Trades::Order {
    const Kind& kind;
    std::string key;
    json request;
    std::string userData;
    std::function<void(const Table&)> read;
    std::string ticket;
    // Counts the first try too, since `Attempt` takes one off before it sends: a limit of 2 would
    // allow one repeat.
    int triesLeft = kTicketTries;
};

bool Trades::HasUnaccomplishedTrade(Trade tradeType, const std::string& subType) const {
    // True from the first attempt until the trade is settled, so also while its request is still
    // under way.
    return Entry(KeyOf(tradeType, subType)).IsValid();
}

Trade Trades::generateAction(const std::string& action) const {
    if (const Kind* kind = FindKind(action)) return static_cast<Trade>(kind - kKinds.data());
    requests_.Client().DebugLog("generateAction failed, action " + action +
                                " is not defined with Trade action");
    // An action without a row still yields a value after the log, so callers must pass one that
    // `kKinds` lists.
    return Trade::UpgradeBuilding;
}

std::string Trades::getSubType(json request) const {
    const Vintrel& client = requests_.Client();
    const Kind* kind = FindKind(Table(request, client).toString("action"));
    if (!kind || !kind->subTypeField) return {};
    return Table(client.GeneratePayload(request), client).toString(kind->subTypeField);
}

void Trades::tradeHttpRequest(AnswerTarget target, const char* action, const json& fields,
                              const std::string& userData, std::function<void(const Table&)> read) {
    json request = requests_.Client().NewRequest(action, fields);
    const Trade tradeType = generateAction(action);
    const std::string subType = getSubType(request);
    DataPack& pack = requests_.NewPack(std::move(target));
    // An open trade with the same key blocks a new one, whose entry would overwrite the old
    // ticket. `AccomplishTrade` has to settle it first.
    if (HasUnaccomplishedTrade(tradeType, subType)) return pack.callback(false);
    Attempt(pack,
            {KindOf(tradeType), KeyOf(tradeType, subType), std::move(request), userData, std::move(read)});
}

void Trades::Attempt(DataPack& pack, Order order) {
    Vintrel& client = requests_.Client();
    --order.triesLeft;
    // Each try gets its own ticket, in the request and in the entry alike. A late answer to an
    // earlier try then no longer matches the entry.
    order.ticket = client.RandomString32();
    client.GeneratePayload(order.request)["ticket_id"] = order.ticket;
    // The entry must be stored before the trade is sent. Otherwise a crash in between could leave
    // a trade on the server with no ticket to ask about.
    ChangeQueue([&](json& queue) {
        queue[order.key] = {{"ticket", order.ticket}};
        if (!order.userData.empty()) queue[order.key]["user_data"] = order.userData;
    });

    // If the upload fails, the trade is never sent, but its entry stays in the queue and blocks
    // the key until it is settled.
    const auto onTradeUploadDataFailed = pack.Then([&pack] { pack.callback(false); });
    client.UploadGameData(pack.Then([this, &pack, order] { onTradeUploadDataSuccess(pack, order); }),
                          [onTradeUploadDataFailed](ErrorCode) { onTradeUploadDataFailed(); });
}

void Trades::onTradeUploadDataSuccess(DataPack& pack, const Order& order) {
    // Must be in place before `Send`, whose refusal it handles. Returning false leaves the refusal
    // to the pack.
    pack.onRefusal = [this, &pack, order](const std::string& text) { return OnRefusal(pack, order, text); };
    pack.Send(order.request, [this, &pack, order](const Table& payload) {
        // Runs before the callback, so that the caller finds the new values when it is told of
        // success.
        if (order.read) order.read(payload);
        deleteTradeAndCallback(pack, order.key, order.ticket, true);
    });
}

bool Trades::OnRefusal(DataPack& pack, const Order& order, const std::string& text) {
    if (std::ranges::count(kTradeRefusals, text) > 0) {
        deleteTradeAndCallback(pack, order.key, order.ticket, false);
    } else if (text != order.kind.ticketRefused) {
        return false;
    } else if (order.triesLeft > 0 && IsRecorded(order.key, order.ticket)) {
        // Repeats only while this ticket is still recorded; if it is not, a check has settled the
        // trade in the meantime. The order is copied, with its remaining tries.
        Attempt(pack, order);
    } else {
        // Any entry stays, so the ticket can still be checked later.
        pack.callback(false);
    }
    return true;
}

void Trades::AccomplishTrade(AnswerTarget target, Trade tradeType, const std::string& subType) {
    Vintrel& client = requests_.Client();
    DataPack& pack = requests_.NewPack(std::move(target));
    const Table entry = Entry(KeyOf(tradeType, subType));
    if (!entry.IsValid()) {
        client.DebugLog(
            fmt::format("AccomplishTrade(): there is no unaccomplished Trade 「{}」 and subType 「{}」",
                        KindOf(tradeType).name, subType));
        return pack.callback(false);
    }
    const TradeInfo info{.tradeType = tradeType, .subType = subType};
    const std::string ticket = entry.toString("ticket");
    // Names the trade while the check runs; the outcome is filled in by `onAccomplishCallback`.
    tradeInfoStamp_ = info;

    pack.onRefusal = [this, &client, &pack, info, ticket](const std::string& text) {
        if (text != error::kTicketFormat) return false;
        // The empty status lets the entry be removed, where a plain failure would keep it and
        // block the key.
        onAccomplishCallback(pack, info, ticket, Table(json::object(), client));
        return true;
    };
    pack.Send(client.NewRequest(action::kTicketStatus, {{"ticket_ids", ticket}}),
              [this, &pack, info, ticket](const Table& payload) {
                  const Table status = payload.toHashtable("data").toHashtable(ticket);
                  // An answer without `is_done` settles nothing, so the entry is kept for another
                  // check.
                  status.Has("is_done") ? onAccomplishCallback(pack, info, ticket, status)
                                        : pack.callback(false);
              });
}

// Success here means that the check is complete. Whether the trade itself went through is told by
// `isDone`.
void Trades::onAccomplishCallback(DataPack& pack, TradeInfo info, const std::string& ticket,
                                  const Table& status) {
    const std::string key = KeyOf(info.tradeType, info.subType);
    // The trade's own answer may have arrived during the check and settled it. The stamp is then
    // cleared, so that its gain is not counted twice.
    if (!IsRecorded(key, ticket)) {
        tradeInfoStamp_.reset();
        return pack.callback(false);
    }
    Table output(status["output"], requests_.Client(), Rules::Service);
    if (!output.IsValid()) output = Table(json::object(), requests_.Client());
    info.isDone = status.toBool("is_done");
    info.gainGoldValue = output.toDouble("money");
    info.gainGemValue = output.toInt("gem");
    info.serverData = output;
    // Must be read before `deleteTradeAndCallback` erases the entry, and the stamp must be set
    // before its callback runs.
    info.userData = Entry(key).toString("user_data");
    tradeInfoStamp_ = std::move(info);
    deleteTradeAndCallback(pack, key, ticket, true);
}

void Trades::deleteTradeAndCallback(DataPack& pack, const std::string& key, const std::string& ticket,
                                    bool isSuccess) {
    // A check has already reported this trade, and a second success would have it paid twice.
    if (!IsRecorded(key, ticket)) return pack.callback(false);
    Vintrel& client = requests_.Client();
    client.DebugLog(
        fmt::format("deleteTradeAndCallback callback = {} tradeKey = {}", isSuccess ? "True" : "False", key));
    ChangeQueue([&](json& queue) { queue.erase(key); });
    // The callback does not wait for this upload or learn how it ended.
    client.UploadGameData();
    pack.callback(isSuccess);
}

// The queue is read from the record each time, because a login may replace the record.
Table Trades::Entry(const std::string& key) const {
    const Vintrel& client = requests_.Client();
    return Table(client.GetAppendData(kAppendKey), client).toHashtable(kQueueKey).toHashtable(key);
}

bool Trades::IsRecorded(const std::string& key, const std::string& ticket) const {
    const Table entry = Entry(key);
    // The key alone is not enough, because a repeat or a later order uses the same key with
    // another ticket.
    return entry.IsValid() && entry.toString("ticket") == ticket;
}

void Trades::ChangeQueue(const std::function<void(json&)>& change) {
    Vintrel& client = requests_.Client();
    // Works on a copy and writes the whole of it back, so other data under `kAppendKey` is kept. A
    // missing or invalid queue becomes an empty object before `change` sees it.
    json data = client.GetAppendData(kAppendKey);
    const Table queue(data[kQueueKey], client);
    data[kQueueKey] = queue.IsValid() ? queue.Json() : json::object();
    change(data[kQueueKey]);
    client.AddAppendData(kAppendKey, data);
}

}  // namespace vintrel
