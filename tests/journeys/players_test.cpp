/*
 * Checks what players see of one another: rankings, cards and pages, friends and invitation codes,
 * and the game history. The PlayersJourney tests fill the rankings and friend lists through Join,
 * while the two shared-server tests run two players against one server in memory, so that what one
 * does must reach the other or leave it alone. Rewards are read again after a restart, which shows
 * that they were stored and paid once.
 */
#include <cmath>
#include <filesystem>
#include <string>

#include <fmt/core.h>

#include "covering.h"
#include "drive/crowd.h"
#include "drive/sight.h"
#include "engine/graphics/text_mesh.h"
#include "engine/storage/temporary_folder.h"
#include "game/lobby/players/leaderboards_manager.h"
#include "game/lobby/players/player_view.h"
#include "lobby_journey.h"
#include "server/server.h"
#include "vintrel/vintrel_gamble.h"

namespace drive {
namespace {

using game::CurrentScene;
using PlayersJourney = LobbyJourney;

void OpenRankings(Player& player) {
    player.Tap("btn_menu_LeaderboardsPage");
    player.WaitFor(CurrentScene::Leaderboard);
}

void SendCode(Player& player, std::string_view code) {
    player.Tap("Input_Code");
    player.Type(code);
    player.Tap("btn_Confirm");
    // Gives the server's reply a moment to arrive. Callers that expect a box after a failed
    // request wait for it themselves.
    player.Wait(0.2F);
}

TEST(ShownName, IsOneShortValidLine) {
    // The line break becomes a space, and the two bytes, the start of a three-byte UTF-8
    // character, become a single replacement mark. An overlong name keeps 14 characters and gains
    // an ellipsis.
    EXPECT_EQ(game::ShownName("a\nb\xE4\xB8"), "a b\uFFFD");
    EXPECT_EQ(game::ShownName(std::string(5000, 'x')), std::string(14, 'x') + "…");
}

// Two installations of one account, as from a data folder copied to a second device, on one server: each
// grant request is settled by its own id alone.
TEST(SharedServerJourney, EachInstallationIsPaidItsOwnGrantsAndNoneOfTheOthers) {
    // The server reads this setup's clock, and the copy made for B shares it, so advancing A's
    // clock further down moves the day for A, B and the server alike.
    PlayerSetup setupA;
    const server::Server server(server::Options{
        .database = ":memory:", .hashKey = "key", .clock = [clock = setupA.clock] { return clock->Now(); }});
    const engine::TemporaryFolder folders;
    setupA.configuration.game.projectHashKey = "key";
    setupA.configuration.backendUrl = server.Url();
    setupA.dataFolder = folders.Path() / "a";
    {
        // This player exists to create the account. It is destroyed at the end of the block, so
        // its folder is complete and no longer in use when it is copied for B.
        Player first(setupA);
        ReachMenu(first);
        first.Save().HasAskDoubleCoin = true;
        first.Hub().SaveGame();
    }
    PlayerSetup setupB = setupA;
    setupB.dataFolder = folders.Path() / "b";
    std::filesystem::copy(setupA.dataFolder, setupB.dataFolder, std::filesystem::copy_options::recursive);
    Player a(setupA);
    Player b(setupB);
    for (Player* player : {&a, &b}) ReachMenu(*player);
    const auto restarted = [](Player& player) -> const record::GameSave& {
        player.Restart();
        ReachMenu(player);
        return player.Save();
    };

    // A's request never leaves, while B opens the chest.
    a.Tap("btn_menu_ChestPage");
    a.WaitFor(CurrentScene::Chest);
    {
        BadLine line(a, 1);
        line.Connect();
        // Gone loses the request before the server sees it, so there is nothing to be paid later.
        // Silent, used for the sign-in below, lets the request through and loses the answer, so
        // the server has granted something that A has not heard of.
        line.trouble = Trouble::Gone;
        a.Tap("Chest_Close");
        a.WaitForBox();
        a.Tap("btn_pop_No");
        line.Disconnect();
    }
    b.Tap("btn_menu_ChestPage");
    b.WaitFor(CurrentScene::Chest);
    b.Tap("Chest_Close");
    b.WaitFor(CurrentScene::Menu);
    // The starting 30,000 and the chest's 13,000. A's own attempt must not add a second 13,000.
    EXPECT_EQ(b.Save().Currency, 43'000);
    // B's record, saved more often, is the newer, and A's start takes it: it holds B's opening alone.
    EXPECT_EQ(restarted(a).Currency, 43'000);

    // A's sign-in is granted but its answer is lost; B signs the next day.
    a.Tap("btn_SignIn");
    a.WaitFor(CurrentScene::SignIn);
    {
        BadLine line(a, 1);
        line.Connect();
        line.trouble = Trouble::Silent;
        a.Tap("1/btn_On");
        a.WaitForBox();
        a.Tap("btn_pop_No");
        line.Disconnect();
    }
    a.Clock().Advance(static_cast<double>(record::kSecondsPerDay));
    b.Tap("btn_SignIn");
    b.WaitFor(CurrentScene::SignIn);
    b.Tap("2/btn_On");
    b.WaitFor(CurrentScene::Menu);
    EXPECT_EQ(b.Save().Diamond, 0);
    // A's first restart collects the 5 diamonds whose answer was lost, although B has signed in
    // since on the same account. The second restart must leave 5 and not make it 10.
    EXPECT_EQ(restarted(a).Diamond, 5);
    EXPECT_EQ(restarted(a).Diamond, 5);
}

TEST(SharedServerJourney, TwoPlayersSeeEachOtherAndRedeemAnInvitationUntilTheServerGoesDown) {
    // Held by pointer so that the server can be shut down halfway through the test while both
    // players go on running.
    auto server = std::make_unique<server::Server>(server::Options{.database = ":memory:", .hashKey = "key"});
    PlayerSetup setup;
    setup.configuration.game.projectHashKey = "key";
    setup.configuration.backendUrl = server->Url();
    Player host(setup);
    Player guest(setup);
    for (Player* player : {&host, &guest}) {
        ReachMenu(*player);
        player->Save().HasAskDoubleCoin = true;
    }
    // Both directions are tried, since each player has to appear in the ranking that the other one
    // sees. Both end on the Friend page, where the codes are sent.
    for (const auto& [viewer, other] : {std::pair(&host, &guest), std::pair(&guest, &host)}) {
        OpenRankings(*viewer);
        EXPECT_TRUE(viewer->Shows(other->Save().PlayerName)) << viewer->Dump();
        Enter(*viewer, CurrentScene::Friend);
    }

    // A player's own code is turned down.
    SendCode(guest, guest.Hub().Gamble().GetInviteCode());
    EXPECT_TRUE(guest.Shows("Code not accepted"));
    // The two extra characters must not spoil the code. Once it is redeemed the field is gone, as
    // a player accepts one invitation.
    SendCode(guest, host.Hub().Gamble().GetInviteCode() + "xy");
    guest.Tap("btn_pop_No");
    EXPECT_FALSE(guest.CanTap("Input_Code"));

    // The host's page was opened before the guest redeemed the code, so it is left and entered
    // again to show the new friend.
    Enter(host, CurrentScene::Menu);
    Enter(host, CurrentScene::Friend);
    EXPECT_TRUE(host.Shows(guest.Save().PlayerName));
    host.Tap("btn_Retrieve");
    host.Tap("btn_pop_No");
    EXPECT_FALSE(host.CanTap("btn_Retrieve"));

    // From here on nothing answers. The host must not be told that the code was refused, as no
    // server has judged it.
    server.reset();
    SendCode(host, guest.Hub().Gamble().GetInviteCode());
    host.WaitForBox();
    host.Tap("btn_pop_No");
    EXPECT_FALSE(host.Shows("Code not accepted"));
    EXPECT_TRUE(host.CanTap("btn_Confirm")) << "the code waits for another try";
    ReachMenu(host);
    host.Tap("btn_menu_LeaderboardsPage");
    host.WaitForBox();
    host.Tap("btn_pop_No");
    host.WaitFor(CurrentScene::Menu);

    // The server is still down, so the 10 diamonds of each player have to come from their own
    // saves: the host's for the friend, the guest's for redeeming the code.
    for (Player* player : {&host, &guest}) {
        player->Restart();
        ReachMenu(*player);
        EXPECT_EQ(player->Save().Diamond, 10);
    }
    EXPECT_EQ(host.Save().Achievement_SuccessfulInvite, 1);
}

TEST_F(PlayersJourney, ARowOpensItsPlayersCardAndPage) {
    // Rich claims 9 wins in 3 games, which must read as 100 % and not 300 %, and has a frame name
    // shaped like a path, which must not keep the card from opening.
    Join(player, {.name = "Rich", .coins = 2e6, .played = 3, .won = 9, .frame = "../../x"});
    Join(player, {.name = "Busy", .played = 8, .won = 1});
    OpenRankings(player);
    player.Tap("1/btn_Leaderboard_Opponent");
    player.Wait(0.2F);
    EXPECT_TRUE(player.Shows("100 %"));
    player.Tap("btn_Back");
    player.WaitFor(CurrentScene::Menu);

    OpenRankings(player);
    EXPECT_FALSE(player.CanTap("btn_leaderboard_Info"));
    // The first row changes with the tab: Rich leads by coins, but Busy leads by games played with
    // 8 against 3. Busy's 1 win in 8 is 12.5 %, shown as 13 %, and the other 7 games count as
    // lost.
    player.Tap("btn_Played");
    player.Tap("1/btn_Leaderboard_Opponent");
    player.Tap("btn_leaderboard_Info");
    player.Wait(0.3F);
    for (const char* text : {"1 won", "7 lost", "0 drawn", "13 %"}) EXPECT_TRUE(player.Shows(text)) << text;
    EXPECT_FALSE(player.CanTap("btn_Coin"));

    // Back closes the player's page and no more: the ranking underneath listens again and its tabs
    // can be tapped.
    player.Back();
    player.Wait(0.3F);
    EXPECT_TRUE(player.Listens(CurrentScene::Leaderboard));
    EXPECT_TRUE(player.CanTap("btn_Coin"));
}

// Above its row when there is room in the list, else below it, so that it never hides the tabs or the title.
TEST_F(PlayersJourney, APlayersCardLiesBesideItsRowWithinTheList) {
    for (int number = 0; number < 6; ++number) Join(player, Regular(number));
    OpenRankings(player);
    // Picks out the title and the tabs, which the card must leave uncovered whichever row it
    // belongs to.
    const auto inTheFrame = [](const engine::Object& object) {
        return IsUnder(object, "Frame/Title") || IsUnder(object, "btn_Coin") ||
               IsUnder(object, "btn_Diamond") || IsUnder(object, "btn_Played") || IsUnder(object, "btn_Won");
    };
    const auto onTheCard = [](const engine::Object& object) { return IsUnder(object, "Leaderboard_Info"); };
    for (const std::string row : {"1", "2", "4"}) {
        player.Tap(row + "/btn_Leaderboard_Opponent");
        player.Wait(0.3F);
        EXPECT_THAT(Covered(player.Engine(), inTheFrame, onTheCard), testing::IsEmpty()) << row;
        const engine::Object& card = *FindActive(player.Engine(), "Leaderboard_Info").at(0);
        const engine::Object& tapped = *FindActive(player.Engine(), "Anchor/" + row).at(0);
        // The card may lie on either side of its row, so the distance is taken without its sign.
        // It is measured in the card's own scale, which makes the same figure hold for both sides.
        const float apart = std::abs(card.Position().y - tapped.Position().y);
        EXPECT_NEAR(apart, 1.69F * card.WorldScale().y, 0.01F) << row;
    }
}

// The most a count can be: each figure in groups of three, and none drawn smaller than the others.
TEST_F(PlayersJourney, APlayersPageWritesLargeCountsWholeAtOneSize) {
    // 2,147,483,647 is the largest 32-bit signed integer. The losses are that less the 1,000 wins,
    // and no games are left over as drawn.
    Join(player, {.name = "Veteran", .coins = 1e9, .played = 2'147'483'647, .won = 1'000});
    OpenRankings(player);
    player.Tap("1/btn_Leaderboard_Opponent");
    player.Tap("btn_leaderboard_Info");
    player.Wait(0.3F);
    std::vector<float> sizes;
    for (const auto& [count, text] :
         {std::pair{"Wins", "1,000 won"}, {"Losses", "2,147,482,647 lost"}, {"Draws", "0 drawn"}}) {
        const auto& figure = FindActive(player.Engine(), fmt::format("Sheet/{}/Text", count))
                                 .at(0)
                                 ->Require<engine::TextMesh>();
        EXPECT_EQ(figure.Text(), text);
        sizes.push_back(figure.DrawnSize());
    }
    // Sizes are compared with the first figure's, so the longest number may not shrink by itself
    // to fit.
    EXPECT_THAT(sizes, testing::Each(testing::FloatNear(sizes.front(), 0.1F)));
    // 14 pixels at the smallest screen, 1136 × 640, in the pixels of 1920 × 1080 that sizes are given in.
    EXPECT_GE(sizes.front(), 14.0F * 1920 / 1136);
}

TEST_F(PlayersJourney, ARankingOfTitlesShowsTheirNames) {
    OpenRankings(player);
    vintrel::Players::Ranking ranking;
    // Besides two real levels the list holds 1e300, which no integer type can hold, and 1.5, which
    // lies between two levels. Neither may come out as Newcomer.
    for (const double title : {35.0, 2.0, 1e300, 1.5}) ranking.rankingDatas.emplace_back().value = title;
    player.Hub().leaderboards_Manager->ResetList(game::Tab::Title, ranking);
    EXPECT_TRUE(player.Shows("Dragon") && player.Shows("Apprentice"));
    EXPECT_FALSE(player.Shows("Newcomer"));
}

TEST_F(PlayersJourney, OfflineACodeIsKeptAndThePlayerToldWhy) {
    Enter(player, CurrentScene::Friend);
    // Set after the page has opened, so the sending of the code is what fails and not the way
    // there.
    player.Game().Host().SetConduct({.offline = true});
    SendCode(player, "ABCDEF");
    Answer("out of reach");
    EXPECT_TRUE(player.Shows("ABCDEF") && player.CanTap("btn_Confirm"));
}

TEST_F(PlayersJourney, TenFriendsEarnTheExtraRewardAndTheLastCanBeReached) {
    Enter(player, CurrentScene::Friend);
    player.Tap("Input_Code");
    // One character short: five leave the button dead, while the six of the test above can be
    // sent.
    player.Type("ABCDE");
    EXPECT_FALSE(player.CanTap("btn_Confirm"));
    EXPECT_FALSE(player.CanTap("btn_RetrieveExtra"));
    ReachMenu(player);

    // Twelve friends fill the bar to 10/10 and no further. Taking the extra reward uses up ten of
    // them and leaves 2/10, while the plain reward still pays 10 diamonds for each of the twelve:
    // 100 + 120 = 220.
    for (int number = 0; number < 12; ++number)
        Join(player, Regular(number), player.Hub().Gamble().GetInviteCode());
    Enter(player, CurrentScene::Friend);
    EXPECT_TRUE(player.Shows("10/10"));
    player.Tap("btn_RetrieveExtra");
    Answer("100 diamonds");
    EXPECT_TRUE(player.Shows("2/10"));
    player.Tap("btn_Retrieve");
    Answer("120 diamonds");

    // The last rows start out of reach, and the wait lets the list come to rest before a row is
    // tapped.
    player.Drag("5/btn_Opponent", {0, 480});
    player.Wait(1);
    player.Tap("12/btn_Opponent");
    player.Tap("btn_Share");
    EXPECT_EQ(AfterRestart().Diamond, 220);
    EXPECT_EQ(player.Save().Achievement_RequestInvite, 1);
}

TEST_F(PlayersJourney, TheHistoryListsDatedGamesNewestFirst) {
    Enter(player, CurrentScene::History);
    EXPECT_TRUE(player.Shows("No games yet"));

    // A game with time 0 has no date to show. It is looked for at the end of the list, beside the
    // oldest dated game, and must not be there.
    record::AddToHistory(player.Save(), {0, true, 777});
    for (int game = 1; game < 49; ++game)
        record::AddToHistory(player.Save(), {kStartTime + game, true, game * 1000.0});
    // Five past midnight checks the twelve-hour clock, where hour 0 is written as 12 AM. As the
    // latest game it stands above the win of 48,000, and its loss is shown as 1.50M without a
    // sign.
    record::AddToHistory(player.Save(), {record::GetTimestamp({2027, 2, 3, 0, 5, 9}), false, -1'500'000});
    player.Hub().SaveGame();
    AfterRestart();
    Enter(player, CurrentScene::History);
    for (const char* text : {"2/3/2027", "12:05:09 AM", "1.50M", "+48,000"})
        EXPECT_TRUE(player.Shows(text)) << text;
    EXPECT_FALSE(player.Shows("-1.50M") || player.Shows("+1.50M"));

    PlaceList(player, 1000);
    player.Wait(0.1F);
    EXPECT_TRUE(player.Shows("+1,000"));
    EXPECT_FALSE(player.Shows("+777"));
}

}  // namespace
}  // namespace drive
