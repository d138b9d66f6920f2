#include <nlohmann/json.hpp>

#include "protocol/action_names.h"
#include "protocol/json_text.h"
#include "server/actions/request.h"
#include "server/storage/standings.h"

namespace server {
namespace {

namespace action = protocol::action;
using nlohmann::json;

/// The table seats other players only when it has ten or more to choose from.
constexpr int kRandomUsers = 20;

/// The core client reads a row's value under the name of its category.
json CoreRanking(const json& ranking, const char* category) {
    json list = json::array();
    for (const json& row : ranking["list"])
        list.push_back({{"google_id", row["google_id"]}, {"name", row["name"]}, {category, row["value"]}});
    return {{"rank", ranking["rank"]}, {"list", std::move(list)}};
}

/// Serves the game's layout and the core client's at once; "coin" belongs to both.
json Rankings(Request& request) {
    json data;
    for (const char* board : {board::kCoin, board::kGem, board::kPlayCount, board::kWinCount})
        data[board] = request.leaderboards.Ranking(board, request.uid);
    data["diamond"] = CoreRanking(data[board::kGem], "diamond");
    for (const char* board : {board::kLevel, board::kScore})
        data[board] = CoreRanking(request.leaderboards.Ranking(board, request.uid), board);
    return {{"data", std::move(data)}};
}

json RandomUsers(Request& request) {
    return {{"rand_users", RandomProfiles(request.db, request.uid, kRandomUsers, request.draw)}};
}

json UserInformation(Request& request) {
    json users = json::array();
    for (const std::string& id : request.List("ids")) {
        json user = request.db.Row(
            "SELECT *, title_level AS level,"
            " ifnull((SELECT value FROM standings WHERE board = ?2 AND uid = ?1), 0) AS score,"
            " ifnull((SELECT value FROM standings WHERE board = ?3 AND uid = ?1), 0) AS diamond"
            " FROM profiles WHERE uid = ?1",
            {ParseUid(id), board::kScore, board::kGem});
        if (!user.is_null()) users.push_back(std::move(user));
    }
    return {{"data", protocol::WriteJson(users)}};
}

constexpr Action kRankingActions[] = {
    {action::kGameRank, Rankings},
    {action::kGameRandomUser, RandomUsers},
    {action::kUserGetInfo, UserInformation},
};

}  // namespace

std::span<const Action> RankingActions() {
    return kRankingActions;
}

}  // namespace server
