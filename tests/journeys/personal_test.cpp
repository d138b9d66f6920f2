/*
 * Checks the personal page against values written straight into the save. OpenPage goes by way of
 * the menu, so calling it again makes the page read the save afresh, while a bare Step shows what
 * the open page updates by itself.
 */
#include "lobby_journey.h"

namespace drive {
namespace {

using game::CurrentScene;

class PersonalJourney : public LobbyJourney {
protected:
    void OpenPage() {
        ReachMenu(player);
        player.Tap("btn_menuPersonal_Personal");
        player.WaitFor(CurrentScene::Personal);
    }

    void ExpectTexts(std::initializer_list<const char*> texts) {
        for (const char* text : texts) EXPECT_TRUE(player.Shows(text)) << text << '\n' << player.Dump();
    }
};

TEST_F(PersonalJourney, ShowsTheRecordAndTheProgressWithinTheLevel) {
    OpenPage();
    ExpectTexts({"0 won", "0 % win rate", "0/6"});

    record::GameSave& save = player.Save();
    save.Achievement_Played = 3;
    save.Achievement_Win = 2;
    save.CurrentTitleLevel = 3;
    // Experience is shown from the start of the level: 17 reads as 3 of 10, so 14 belong to the
    // levels before. Two wins in three games round to 67 %.
    save.CurrentTitleLevelExp = 17;
    OpenPage();
    ExpectTexts({"2 won", "1 lost", "67 % win rate", "3/10"});
    // The test never sets the losses; they have to be worked out as 3 played less 2 won.
    EXPECT_EQ(save.Achievement_Lost, 1);

    // At the top level the bar is full, although the experience is still 17.
    save.CurrentTitleLevel = record::kTopTitleLevel;
    OpenPage();
    ExpectTexts({"200/200"});
}

TEST_F(PersonalJourney, BonusesCountDownWhileThePageIsOpen) {
    OpenPage();
    EXPECT_FALSE(player.Shows("last VIP day"));
    record::GameSave& save = player.Save();
    save.removeAds = record::kForGood;
    save.vipExpirationDate = record::GetTimestamp({.year = 2027, .month = 3, .day = 7, .hour = 12});
    // The 30 spare seconds keep the minute from turning between this line and the reading of the
    // text. A day and a minute later, 1 d 03:03:30 is left.
    save.expDoubleTime = player.Hub().Now() + 2 * record::kSecondsPerDay + 3 * 3600 + 4 * 60 + 30;
    player.Step();
    ExpectTexts({"Permanent", "03/07", "2 d  03:04:"});

    player.Clock().Advance(record::kSecondsPerDay + 60);
    player.Step();
    ExpectTexts({"1 d  03:03:"});
}

TEST_F(PersonalJourney, AVoiceIsChosenInChineseOnlyAndKept) {
    OpenPage();
    EXPECT_FALSE(player.CanTap("Woman_2"));

    player.Hub().SetLanguage(game::kChinese);
    OpenPage();
    player.Tap("Woman_2");
    // Choosing a voice must also take the tick off the one before, so exactly one may be active.
    const auto ticks = FindActive(player.Engine(), "Check");
    ASSERT_EQ(ticks.size(), 1);
    EXPECT_EQ(ticks.front()->Parent()->Name(), "Woman_2");

    AfterRestart();
    EXPECT_EQ(player.Hub().PlayerVoice(), 2);
}

}  // namespace
}  // namespace drive
