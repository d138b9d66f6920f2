#include <utility>

#include <nlohmann/json.hpp>

#include "protocol/action_names.h"
#include "protocol/json_text.h"
#include "server/actions/request.h"
#include "server/storage/standings.h"

namespace server {
namespace {

namespace action = protocol::action;
using nlohmann::json;

/// Room for a ranking's name, its quotes and its separators.
constexpr std::size_t kEntryBytes = 16;
/// Room for the envelope that the answer puts around the payload.
constexpr std::size_t kEnvelopeBytes = 32;

/// The table seats other players only when it has ten or more to choose from.
constexpr int kRandomUsers = 20;

/// Serves the game's layout and the core client's at once; "coin" belongs to both. The lists are
/// written once and kept, for they are most of the answer.
std::string Rankings(Request& request) {
    Leaderboards& boards = request.Boards();
    // In the order of their names, as the writer of JSON puts them.
    const std::pair<const char*, std::string> rankings[] = {
        {board::kCoin, boards.RankingText(board::kCoin, request.uid)},
        {"diamond", boards.RankingText(board::kGem, request.uid, "diamond")},
        {board::kGem, boards.RankingText(board::kGem, request.uid)},
        {board::kLevel, boards.RankingText(board::kLevel, request.uid, board::kLevel)},
        {board::kPlayCount, boards.RankingText(board::kPlayCount, request.uid)},
        {board::kScore, boards.RankingText(board::kScore, request.uid, board::kScore)},
        {board::kWinCount, boards.RankingText(board::kWinCount, request.uid)},
    };
    std::size_t size = 0;
    for (const auto& [name, ranking] : rankings) size += ranking.size() + kEntryBytes;
    std::string payload = R"({"data":{)";
    payload.reserve(size + payload.size() + kEnvelopeBytes);
    for (const auto& [name, ranking] : rankings)
        payload.append(payload.back() == '{' ? "\"" : ",\"").append(name).append("\":").append(ranking);
    return payload.append("}}");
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
    {action::kGameRank, nullptr, Access::Account, Rankings},
    {action::kGameRandomUser, RandomUsers},
    {.name = action::kUserGetInfo, .handle = UserInformation, .readsOnly = true},
};

}  // namespace

std::span<const Action> RankingActions() {
    return kRankingActions;
}

}  // namespace server
