/*
 * Turns ranking and random-user answers into plain structs that stay until the next successful
 * answer replaces them. Both queries give `httpRequest` a reader that fills the members before the
 * listener is told, so the getters hold the new data by then. A failed request leaves the earlier
 * data in place.
 */
#include "vintrel/gamble/players.h"

#include "protocol/action_names.h"
#include "vintrel/gamble/gamble_requests.h"
#include "vintrel/net/table.h"

namespace vintrel {
namespace {

std::string PictureAddressOf(const Table& row) {
    const std::string address = row.toString("avatar");
    // Anything that does not begin with "http" counts as no picture: "avatar.png" gives an empty
    // string, while an "https" address passes.
    return address.starts_with("http") ? address : "";
}

Friend ReadRandomUser(const Table& row) {
    return {.name = row.toString("name"),
            .imageURL = PictureAddressOf(row),
            .titleLevel = row.toInt("title_level"),
            .headFrame = row.toString("avatar_frame")};
}

Players::Ranking::Data ReadRankingRow(const Table& row) {
    return {.uid = row.toInt("uid"),
            .name = row.toString("name"),
            .imageURL = PictureAddressOf(row),
            .title = row.toInt("title"),
            .titleLevel = row.toInt("title_level"),
            .value = row.toDouble("value"),
            .playCount = row.toInt("play_count"),
            .winCount = row.toInt("win_count"),
            .coin = row.toDouble("coin"),
            .coin_Level = row.toInt("coin_level"),
            .headFrame = row.toString("avatar_frame"),
            .totalLevel = row.toInt("overall_level"),
            .country = row.toString("country")};
}

Players::Ranking parseRankingData(const Table& table) {
    // The table's own "rank" and "value" belong to the player, and the rows under "list" keep the
    // order in which they were sent.
    Players::Ranking ranking{.myRanking = table.toInt("rank"), .myValue = table.toDouble("value")};
    for (const Table& row : table.toArrayList("list")) ranking.rankingDatas.push_back(ReadRankingRow(row));
    return ranking;
}

}  // namespace

Friend ReadFriend(const Table& row) {
    // Friend rows share the four fields of a random user, so a change to `ReadRandomUser` affects
    // friends as well.
    Friend read = ReadRandomUser(row);
    read.coin = row.toDouble("coin");
    read.title = row.toInt("title");
    read.plays = row.toInt("play_count");
    read.wins = row.toInt("win_count");
    read.coin_Level = row.toInt("coin_level");
    return read;
}

void Players::QueryGambleRanking(AnswerTarget target) {
    requests_.httpRequest(std::move(target), protocol::action::kGameRank, [this](const Table& payload) {
        // The payload holds one table per ranking under "data". Each assignment replaces a whole
        // `Ranking`, so no rows of an earlier answer remain.
        const Table data = payload.toHashtable("data");
        winRanking_ = parseRankingData(data.toHashtable("win_count"));
        playRanking_ = parseRankingData(data.toHashtable("play_count"));
        coinRanking_ = parseRankingData(data.toHashtable("coin"));
        diamondRanking_ = parseRankingData(data.toHashtable("gem"));
        return true;
    });
}

void Players::QueryRandomUser(AnswerTarget target) {
    requests_.httpRequest(std::move(target), protocol::action::kGameRandomUser, [this](const Table& payload) {
        // Emptied first, or repeated queries would pile up users. A reference from
        // `GetRandomUsers` shows the new list afterwards, but references to its elements do not
        // survive.
        randomUsers_.clear();
        for (const Table& row : payload.toArrayList("rand_users"))
            randomUsers_.push_back(ReadRandomUser(row));
        return true;
    });
}

}  // namespace vintrel
