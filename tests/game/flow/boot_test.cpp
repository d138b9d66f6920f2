/*
 * Restarts the game with different saves, settings and device properties and checks what the
 * player finds at the menu. Most tests change state through the hub or write to its backend
 * directly, then call Restart, which makes the game load everything again. Where the start raises
 * message boxes, each has to be answered with Reply before the next one or the menu can follow.
 * Tests that need another name or locale build their own player, because these must be set before
 * the first start.
 */
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "flow/flow_fixture.h"
#include "game/hub/progress.h"
#include "game/hub/wallet.h"
#include "vintrel/vintrel.h"

namespace game {
namespace {

using testing::HasSubstr;
using BootTest = FlowTest;

TEST_F(BootTest, ARestartFindsEverythingAsItWasLeft) {
    EXPECT_FALSE(player.Save().PlayerName.empty());
    EXPECT_EQ(player.Save().Currency, 30000);
    EXPECT_FALSE(Hub().firstBootUp);

    Hub().SetLanguage(kChinese);
    Hub().sounds.SetMusicVolume(0.25F);
    // The amount is given without a sign; false records it as a loss, so it is read back as -3000.
    ReportHistory(Hub(), false, 3000);
    for (int game = 0; game < 6; ++game) ReportProgress(Hub(), Achievement::Played, 1);
    CoinUpdate(Hub(), -3000, Save::Yes);
    // A copy, to compare with the record loaded after the restart.
    const record::GameSave left = player.Save();
    EXPECT_EQ(left.CurrentTitleLevel, 2);

    RestartToMenu();
    EXPECT_EQ(player.Save(), left);
    EXPECT_THAT(Hub().historyData, testing::ElementsAre(testing::Field(&record::GameHistory::Result, -3000)));
    EXPECT_TRUE(Hub().IsChinese());
    EXPECT_EQ(Hub().sounds.LobbyMusic().Volume(), 0.25F);
}

TEST_F(BootTest, AnOldRecordIsRefundedOnceEvenIfTheGameStopsHalfWay) {
    Hub().Backend().SaveGameData(R"({"IsFirstTime": false, "HasAskDoubleCoin": true, "Currency": 12,
        "CurrencyLevel": 3, "CurrentTitle": 5, "Level_5_Unlocked": true, "Level_7_Unlocked": true})");
    // Version 0 marks the save as an old one, to be converted at the next start.
    Hub().Backend().SetGameDataVersion(0);

    player.Restart();
    player.WaitForBox();
    EXPECT_THAT(Reply(), HasSubstr("119.99B coins"));
    // This box is still open when the game restarts. The next start must go on with the 500
    // diamonds and not pay or announce the earlier refunds again.
    EXPECT_THAT(Hub().messages.Showing()->text, HasSubstr("170,000 coins and 100 diamonds"));

    player.Restart();
    player.WaitForBox();
    EXPECT_THAT(Reply(), HasSubstr("500 diamonds"));

    RestartToMenu();
    // The old 12 coins and a refund of 119,999,999,988 make 120 billion, and the 170,000 come on
    // top. The refund reads 119.99B because the text cuts digits off instead of rounding up. The
    // diamonds are 100 + 500.
    EXPECT_EQ(player.Save().Currency, 120'000'170'000);
    EXPECT_EQ(player.Save().Diamond, 600);
    EXPECT_EQ(player.Save().CurrentTitle, 1);
    EXPECT_EQ(player.Save().CurrencyLevel, 1);
}

TEST_F(BootTest, AnUnreadableSaveIsKeptAndTheServersCopyTakesItsPlace) {
    for (int game = 0; game < 2; ++game) ReportProgress(Hub(), Achievement::Played, 1);
    Hub().SaveGame();
    // Valid JSON but a list rather than a record, written after SaveGame so that the damage is
    // only in the local copy.
    Hub().Backend().SaveGameData(R"(["precious"])");

    player.Restart();
    player.WaitForBox();
    EXPECT_THAT(Reply(), HasSubstr("brought back from the server"));
    player.WaitFor(CurrentScene::Menu);
    // The two games reported before the damage, which only the server's copy still holds.
    EXPECT_EQ(player.Save().Achievement_Played, 2);
    EXPECT_EQ(engine::ReadFile(player.DataFolder() / "unreadable-save.txt"), R"(["precious"])");
}

TEST_F(BootTest, AStoredLanguageThatIsNotOursGivesWayToTheDevices) {
    player.Engine().GetSettings().SetString(kLanguageKey, "XX");
    RestartToMenu();
    EXPECT_EQ(Hub().language_Type, kEnglish);
}

TEST(Boot, ThePlatformsNameLosesWholeCharactersOnly) {
    drive::PlayerSetup setup;
    // Each Chinese character takes three bytes in UTF-8, so the name has 16 bytes and the part
    // that is kept 13. A cut after 14 or 15 would split the last character.
    setup.configuration.host.playerName = "a一二三四五";
    drive::Player player(setup);
    player.WaitFor(CurrentScene::Menu);
    EXPECT_EQ(player.Save().PlayerName, "a一二三四");
}

TEST(Boot, APlatformNameThatTheServerRefusesGivesWayToTheServersName) {
    drive::PlayerSetup setup;
    setup.configuration.host.playerName = "Ann!";
    drive::Player player(setup);
    // The second start checks that the refused name is not tried again in place of the server's.
    for (int start = 0; start < 2; ++start) {
        player.WaitFor(CurrentScene::Menu);
        EXPECT_EQ(player.Save().PlayerName, player.Hub().Backend().GetUserName());
        EXPECT_THAT(player.Save().PlayerName, testing::StartsWith("Player"));
        player.Restart();
    }
}

TEST(Boot, AChineseDeviceStartsInChinese) {
    drive::Player player({.locale = "zh_CN.UTF-8"});
    player.WaitFor(CurrentScene::Menu);
    // Reads the stored setting, which shows that the choice was saved and not just used.
    EXPECT_EQ(player.Engine().GetSettings().GetString(kLanguageKey), kChinese);
}

}  // namespace
}  // namespace game
