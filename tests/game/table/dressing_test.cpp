/*
 * Checks how the card table is dressed for a game: who sits at the computer seats, with what
 * picture, frame and money, and how ornaments, felt colour and bet banner follow the room and the
 * raises. The fixture builds a table and its opponents over the Table/GamePlay object already in
 * the scene. Changes stay on the scene's objects, so the order of calls within a test matters.
 */
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

#include "engine/scene/world.h"
#include "flow/flow_fixture.h"
#include "game/table/bet_banner.h"
#include "game/table/decor.h"
#include "game/table/opponents.h"
#include "record/rooms.h"

namespace game {
namespace {

using engine::SpriteRenderer;
using rules::HandOrder;

class Dressing : public FlowTest {
protected:
    static std::vector<vintrel::Friend> Users(int count, const std::string& picture = "") {
        std::vector<vintrel::Friend> users;
        for (int user = 0; user < count; ++user)
            users.push_back({.name = fmt::format("User {}", user), .imageURL = picture});
        return users;
    }

    // Counts the computer seats that show a name made by Users, and on the way expects each of
    // them to show some name.
    int SeatedUsers() {
        return static_cast<int>(std::ranges::count_if(rules::kComputerSeats, [&](HandOrder order) {
            EXPECT_NE(table.SeatAt(order).plate.Name(), "");
            return table.SeatAt(order).plate.Name().starts_with("User");
        }));
    }

    engine::Object& root = *player.Engine().GetWorld().Find("Table/GamePlay");
    CardTable table{Hub(), root};
    Opponents opponents{Hub(), table};
};

TEST_F(Dressing, RealOpponentsSitWhileEnoughOfThemAreLeft) {
    opponents.SeatEverybody(Users(9));
    EXPECT_EQ(SeatedUsers(), 0);

    auto users = Users(10);
    opponents.SeatEverybody(users);
    EXPECT_EQ(SeatedUsers(), 3);

    // Six of the ten now share the player's name, which leaves User 6 to User 9, and just one seat
    // ends up with one of these.
    for (int user = 0; user < 6; ++user) users[user].name = player.Save().PlayerName;
    opponents.SeatEverybody(users);
    EXPECT_EQ(SeatedUsers(), 1);
}

TEST_F(Dressing, InventedOpponentsHaveAFrameAtTheTopLevelAndCanAffordTheRoom) {
    player.Save().CurrentTitleLevel = 99;
    const double top = record::Room(record::kRooms).condition;
    for (const auto& [room, low, high] :
         {std::tuple(1, 22'500.0, 32'500.0), std::tuple(280, 1.8 * top, 2.6 * top)}) {
        Hub().currentLevel = room;
        // The money is drawn at random, so the range is tried 15 times for each room; its upper
        // end is excluded.
        for (int draw = 0; draw < 15; ++draw) {
            opponents.SeatEverybody({});
            const Seat& seat = table.SeatAt(HandOrder::West);
            EXPECT_TRUE(seat.plate.Picture().GetObject().Require("front_Frame").ActiveSelf());
            EXPECT_THAT(seat.currency, testing::AllOf(testing::Ge(low), testing::Lt(high)));
        }
    }
}

TEST_F(Dressing, APictureReachesOnlyTheSeatThatAskedForIt) {
    const std::string png = engine::EncodePng({2, 2, std::vector<std::uint8_t>(16, 255)});
    httplib::Server server;
    server.set_keep_alive_max_count(1);
    server.Get("/good",
               [&](const auto&, httplib::Response& answer) { answer.set_content(png, "image/png"); });
    server.Get("/bad",
               [](const auto&, httplib::Response& answer) { answer.set_content("junk", "image/png"); });
    const std::string address = fmt::format("http://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
    const std::jthread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    Hub().screens.table->Activate();
    const SpriteRenderer& picture = table.SeatAt(HandOrder::North).plate.Picture();
    // Tries to show pictures both before and after the downloads finish, so that a late one gets
    // its chance too. The result is true when the seat has no downloaded texture and carries the
    // default sprite.
    const auto showsDefault = [&] {
        opponents.ShowArrivedPictures();
        player.Engine().GetWeb().WaitUntilIdle(std::chrono::seconds(30));
        opponents.ShowArrivedPictures();
        return !picture.GetTexture() && picture.SpriteName() == "profile_rose";
    };
    opponents.SeatEverybody(Users(10, address + "good"));
    EXPECT_FALSE(showsDefault());
    // Bytes that do not decode must also clear the good picture left by the seating before.
    opponents.SeatEverybody(Users(10, address + "bad"));
    EXPECT_TRUE(showsDefault());
    opponents.SeatEverybody(Users(10, address + "good"));
    // Seating again at once, without a wait, means that pictures asked for by the previous
    // occupants can still arrive afterwards.
    opponents.SeatEverybody({});
    EXPECT_TRUE(showsDefault());
    // Without this call the jthread would wait for ever at the end of the test, as its join needs
    // listen_after_bind to return.
    server.stop();
}

TEST_F(Dressing, OrnamentsAndColourFollowTheRoom) {
    engine::Object& room = root.Require("Room");
    const std::vector<std::pair<int, std::string>> cases{{3, ""},   {4, "F"},  {6, "F"},
                                                         {7, "FS"}, {8, "FS"}, {9, "T"}};
    for (const auto& [number, groups] : cases) {
        Decor(room).Dress(number);
        std::string shown;
        for (const char* group : {"First", "Second", "Third"})
            shown += room.Require(group).ActiveSelf() ? std::string(1, *group) : "";
        EXPECT_EQ(shown, groups) << number;
    }
    // Dress(9) came last in the loop, and its colour stays on the scene's object.
    EXPECT_EQ(room.Require<SpriteRenderer>("Felt").GetColor(), RoomColor(9));
    EXPECT_EQ(RoomColor(1), engine::Color(184, 193, 48, 255) / 255.0F);
    EXPECT_EQ(RoomColor(90), engine::Color(114.5F, 20, 66.5F, 255) / 255.0F);
    EXPECT_EQ(RoomColor(280), engine::Color(20, 28, 93, 255) / 255.0F);
}

TEST_F(Dressing, TheBetBannerSpellsUpToThreeDigits) {
    engine::Object& banner = root.Require("TopLeft/Bet");
    // The order of the cases matters: 1000 does not fit and leaves the 12 of the case before it.
    // Going from 120 to 1 shows that the places in front are emptied.
    for (const auto& [raises, digits] :
         {std::pair(120, "120"), std::pair(1, "1"), std::pair(12, "12"), std::pair(1000, "12")}) {
        BetBanner(banner).Show(raises);
        std::string shown;
        for (const char* place : {"Numbers/3", "Numbers/2", "Numbers/1"})
            shown += banner.Require<SpriteRenderer>(place).SpriteName();
        EXPECT_EQ(shown, digits);
        EXPECT_EQ(banner.Require("EN_US/Time/s").ActiveSelf(), raises > 1);
    }
}

}  // namespace
}  // namespace game
