/*
 * Uploads players' values to a backend in the same process and checks the ranking answers, the
 * players' own ranks and the random opponents. Two of the tests move many players about and
 * compare the answers with an order or a count worked out from their own copy of the values. A
 * copy must therefore change together with each upload, or the comparison means nothing.
 */
#include <algorithm>
#include <random>
#include <set>

#include "backend_fixture.h"
#include "protocol/json_text.h"

namespace server {
namespace {

using Rankings = BackendTest;

TEST_F(Rankings, OneAnswerCarriesBothLayoutsAndBothFieldSets) {
    Upload(ann, {{"title_level", "4"},
                 {"coin", "500"},
                 {"gem", "-9"},
                 {"title", "2"},
                 {"play_count", "30"},
                 {"win_count", "12"},
                 {"coin_level", "3"},
                 {"avatar_frame", "S1"}});
    Upload(bob, {{"level", "6"}, {"coin", "1E+20"}, {"score", "77"}, {"diamond", "8"}});
    // An upload without fields must leave the earlier values as they were, and the third player
    // registered next, who uploads nothing, must not appear in the list.
    Upload(ann, {});
    Register();

    json data = Call(ann, "game_rank")["data"];
    // The answer is put together from kept texts, in the form that the writer of JSON gives.
    const std::string text = backend->Handle(RequestBody(ann.token, "game_rank"));
    EXPECT_EQ(text, protocol::WriteJson(json::parse(text)));
    EXPECT_EQ(data["coin"]["rank"], 2);
    EXPECT_EQ(data["coin"]["list"].size(), 2u);
    EXPECT_EQ(data["coin"]["list"][0]["value"], 1e20);
    // Compared as text, because a client reads 500.0 as 0 where it wants a whole number.
    EXPECT_EQ(data["coin"]["list"][1].dump(), json::parse(R"({
        "uid": 1, "google_id": "1", "name": "Player1", "value": 500, "coin": 500, "title": 2, "title_level": 4,
        "play_count": 30, "win_count": 12, "coin_level": 3, "avatar_frame": "S1", "avatar": "", "country": "",
        "overall_level": 0})")
                                                  .dump());
    EXPECT_EQ(data["win_count"]["value"], 12);
    EXPECT_EQ(data["play_count"]["rank"], 1);
    // The uploaded -9 counts as 0.
    EXPECT_EQ(data["gem"]["value"], 0);
    for (const auto& [category, value] : {std::pair{"score", 77}, {"diamond", 8}, {"level", 6}})
        EXPECT_EQ(data[category]["list"][0],
                  (json{{"google_id", "2"}, {"name", "Player2"}, {category, value}}));

    // The payload holds JSON as a text, so it is parsed a second time. The unknown 99 and the x,
    // which is no number, are left out and do not fail the call.
    json users = json::parse(Call(ann, "user_get_info", {{"ids", "2,99,x"}})["data"].get<std::string>());
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0]["score"], 77);

    Upload(ann, {{"title_level", "4"}});
    // The first user drawn is ann, the one other player with an upload. Her frame S1 is gone,
    // because the last upload named a title_level but no frame.
    EXPECT_EQ(Call(bob, "game_random_user")["rand_users"][0]["avatar_frame"], "");
}

TEST_F(Rankings, RanksAgreeWithCountingAfterPlayersMove) {
    std::mt19937 random(1);
    std::vector<Player> players(140);
    std::vector<int> coins(players.size());
    for (Player& player : players) player = Register();
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < players.size(); ++i) {
            // With 140 players on 200 possible amounts, ties are to be expected; the second round
            // moves players who already have a place.
            coins[i] = 1000 + random() % 200;
            Upload(players[i], {{"coin", coins[i]}});
        }
    }
    int belowTheList = 0;
    for (std::size_t i = 0; i < players.size(); i += 7) {
        json ranking = Call(players[i], "game_rank")["data"]["coin"];
        ASSERT_EQ(ranking["list"].size(), 100u);
        const int rank = ranking["rank"];
        const int above = std::ranges::count_if(coins, [&](int other) { return other > coins[i]; });
        if (rank <= 100) {
            EXPECT_EQ(ranking["list"][rank - 1]["google_id"], players[i].id);
            // Among equals the rank depends on the order of the list, so only the amount is
            // compared here: with 30 players above, the row at index 30 must hold the same coins,
            // whoever owns it.
            EXPECT_EQ(ranking["list"][above]["value"], coins[i]);
        } else {
            // Below the list, equals share a rank. With 120 above it is 121; with 97 above, level
            // with the last rows, it is 101, because the first 100 places are taken.
            EXPECT_EQ(rank, std::max(above, 100) + 1);
            ++belowTheList;
        }
    }
    // Makes sure that the branch for ranks below the list has run.
    EXPECT_GT(belowTheList, 0);
}

/// What every player has uploaded, to which the lists kept between requests are compared.
struct Standings {
    struct Row {
        Player player;
        int coins = 0;
        int level = 0;
        std::string name;
    };

    /// Best first, and the earlier account of two that are level.
    std::vector<const Row*> Order() const {
        // The pointers lead into rows and hold until it grows, so the players are all added before
        // the first call.
        std::vector<const Row*> order;
        for (const Row& row : rows) order.push_back(&row);
        std::ranges::sort(order, [](const Row* a, const Row* b) {
            // The coins are negated to put the highest first. The ids are compared as numbers,
            // since as texts "10" would come before "9".
            return std::pair(-a->coins, std::stoi(a->player.id)) <
                   std::pair(-b->coins, std::stoi(b->player.id));
        });
        return order;
    }

    std::vector<Row> rows;
};

TEST_F(Rankings, KeptListsAndOwnRanksFollowEveryChange) {
    std::mt19937 random(7);
    Standings standings;
    for (int i = 0; i < 150; ++i) {
        Standings::Row& row = standings.rows.emplace_back(Standings::Row{i == 0 ? ann : Register()});
        row.coins = 1000 + static_cast<int>(random() % 40);
        row.name = "Player" + row.player.id;
        Upload(row.player, {{"coin", row.coins}, {"title_level", row.level}});
    }
    for (int round = 0; round < 40; ++round) {
        Standings::Row& mover = standings.rows[random() % standings.rows.size()];
        switch (random() % 4) {
            case 0: mover.coins = 1000 + static_cast<int>(random() % 40); break;
            // Even if all 40 rounds came here, 110 players would keep their coins, so the 100 rows
            // of the list do not reach down to a player with none.
            case 1: mover.coins = 0; break;
            case 2: mover.level = static_cast<int>(random() % 9); break;
            case 3:
                Call(mover.player, "user_set_name", {{"name", mover.name = "Mover" + std::to_string(round)}});
        }
        // Both values are sent whatever was changed, so many uploads repeat what is already
        // stored.
        Upload(mover.player, {{"coin", mover.coins}, {"title_level", mover.level}});

        // Drawn apart from the mover, so that ranks are also checked for players who stood still
        // while others passed them.
        const Standings::Row& caller = standings.rows[random() % standings.rows.size()];
        const json data = Call(caller.player, "game_rank")["data"];
        const std::vector<const Standings::Row*> order = standings.Order();
        ASSERT_EQ(data["coin"]["list"].size(), 100U);
        for (std::size_t place = 0; place < 100; ++place) {
            const json& row = data["coin"]["list"][place];
            ASSERT_EQ(row["google_id"], order[place]->player.id) << "round " << round << ", row " << place;
            EXPECT_EQ(row["value"], order[place]->coins);
            EXPECT_EQ(row["name"], order[place]->name);
            EXPECT_EQ(row["title_level"], order[place]->level);
        }
        // The place counts from 0 and decides the rank within the list; below it the number of
        // players with more coins does.
        const auto place = std::ranges::find(order, &caller) - order.begin();
        const auto above =
            std::ranges::count_if(order, [&](const auto* row) { return row->coins > caller.coins; });
        EXPECT_EQ(data["coin"]["rank"], place < 100 ? place + 1 : std::max<long>(above, 100) + 1);
        EXPECT_EQ(data["coin"]["value"], caller.coins);
    }
    // A player who has uploaded nothing has rank 0.
    EXPECT_EQ(Call(Register(), "game_rank")["data"]["coin"]["rank"], 0);
}

TEST_F(Rankings, RandomOpponentsAreOtherRealPlayers) {
    Upload(ann, {});
    // Neither the caller nor bob, who has uploaded nothing, may be drawn, so nobody is left.
    EXPECT_EQ(Call(ann, "game_random_user")["rand_users"], json::array());
    for (int player = 0; player < 25; ++player) Upload(Register(), {});
    std::set<json> everSeen;
    for (int draw = 0; draw < 50; ++draw) {
        const json users = Call(ann, "game_random_user")["rand_users"];
        std::set<json> ids;
        for (const json& user : users) ids.insert(user["google_id"]);
        // A set drops duplicates, so 20 ids mean 20 different players out of the 25.
        EXPECT_EQ(ids.size(), 20u);
        everSeen.merge(ids);
    }
    // More than 20 ids over all draws show that the draws differ.
    EXPECT_GT(everSeen.size(), 20u);
    EXPECT_FALSE(everSeen.contains(ann.id) || everSeen.contains(bob.id));
}

}  // namespace
}  // namespace server
