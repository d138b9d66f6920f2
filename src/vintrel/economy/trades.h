#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "vintrel/gamble/answer_target.h"
#include "vintrel/net/table.h"

namespace vintrel {

class DataPack;
class GambleRequests;

/// The requests that spend or collect something on the server.
enum class Trade {
    UpgradeBuilding = 0,
    UpgradeBuildingImmediately = 1,
    UpgradeAlliance = 2,
    RemoveAlliance = 3,
    GainGold = 4,
    GainGem = 5,
};

/// What became of a trade whose answer was lost.
struct TradeInfo {
    /// The server had carried it out.
    bool isDone = false;
    Trade tradeType = Trade::UpgradeBuilding;
    std::string subType;
    /// The answer that was lost; none until the server has told.
    std::optional<Table> serverData;
    double gainGoldValue = 0;
    int gainGemValue = 0;
    std::string userData;
};

/// Makes each trade count exactly once. A trade is recorded under a ticket before it is sent, and
/// blocks its kind and target until its own answer or `AccomplishTrade` settles it, whichever is first.
/// `subType` is the building or the ally, and "" for collecting.
class Trades {
public:
    /// How often a trade is sent while the server refuses its tickets.
    static constexpr int kTicketTries = 4;

    bool HasUnaccomplishedTrade(Trade tradeType, const std::string& subType) const;
    /// Answers true once the server has told what became of the recorded trade, done or not.
    void AccomplishTrade(AnswerTarget target, Trade tradeType, const std::string& subType);
    /// Read it on hearing the answer: the next check or answer replaces it.
    const std::optional<TradeInfo>& GetLatestAccomplishedTrade() const { return tradeInfoStamp_; }
    /// No answer fills this one; a trade's user data comes back in its `TradeInfo`.
    std::string GetLatestTradeUserData() const { return {}; }

    /// The kind of an action; one that is no trade is logged, and counts as `UpgradeBuilding`.
    Trade generateAction(const std::string& action) const;
    /// The building or the ally that a trade's request table names; "" for any other.
    std::string getSubType(nlohmann::json request) const;

    /// For the service's own subjects: records and sends a trade, and lets `read` have its answer.
    void tradeHttpRequest(AnswerTarget target, const char* action, const nlohmann::json& fields,
                          const std::string& userData, std::function<void(const Table&)> read = {});

protected:
    explicit Trades(GambleRequests& requests) : requests_(requests) {}

private:
    struct Order;

    void Attempt(DataPack& pack, Order order);
    void onTradeUploadDataSuccess(DataPack& pack, const Order& order);
    bool OnRefusal(DataPack& pack, const Order& order, const std::string& text);
    void onAccomplishCallback(DataPack& pack, TradeInfo info, const std::string& ticket, const Table& status);
    void deleteTradeAndCallback(DataPack& pack, const std::string& key, const std::string& ticket,
                                bool isSuccess);

    /// The recorded entry; not valid when there is none.
    Table Entry(const std::string& key) const;
    bool IsRecorded(const std::string& key, const std::string& ticket) const;
    void ChangeQueue(const std::function<void(nlohmann::json& queue)>& change);

    GambleRequests& requests_;
    std::optional<TradeInfo> tradeInfoStamp_;
};

}  // namespace vintrel
