/*
 * Renames the player under good and bad conditions and checks that name and diamonds change
 * together, once, or not at all. The first change is free and later ones cost 250 diamonds, which
 * NameChanged in the save decides. Propose types a name and confirms it; Answer then deals with
 * the box that each step brings up. Where an answer is lost, the game has to learn the outcome
 * from the server afterwards, at the next start or during the run.
 */
#include "drive/crowd.h"
#include "drive/monkey/bad_line.h"
#include "drive/store_steps.h"
#include "game/hub/screens.h"
#include "game/hub/wallet.h"
#include "lobby_journey.h"
#include "vintrel/vintrel.h"

namespace drive {
namespace {

class RenameJourney : public LobbyJourney {
protected:
    void OpenDialog() {
        player.Tap("btn_menuPersonal_Rename");
        player.WaitFor(game::CurrentScene::Rename);
    }

    // Kept apart from Propose because some names are refused while they are typed, before Confirm
    // is pressed.
    void TypeName(std::string_view name) {
        player.Tap("InputField");
        player.Type(name);
    }

    void Propose(std::string_view name) {
        TypeName(name);
        player.Tap("btn_RenameConfirm");
    }
};

TEST_F(RenameJourney, TheFirstChangeIsFreeAndTheSecondCosts250) {
    // One less than two renames cost. The free change leaves 499 and the second leaves 249, so the
    // third is refused for a single missing diamond.
    player.Save().Diamond = 499;
    OpenDialog();
    Propose("一二三四五");
    Answer("is free", "btn_pop_Yes");
    Answer("has been changed");
    EXPECT_EQ(AfterRestart().PlayerName, "一二三四五");
    EXPECT_EQ(player.Save().Diamond, 499);

    OpenDialog();
    Propose("Ann");
    Answer("for 250 diamonds", "btn_pop_Yes");
    Answer("has been changed");
    // The dialog stays open after a rename, so the next name is typed without opening it again.
    Propose("Annabel");
    Answer("enough diamonds", "btn_pop_Yes");
    player.WaitFor(game::CurrentScene::Daily);
    EXPECT_EQ(AfterRestart().PlayerName, "Ann");
    EXPECT_EQ(player.Save().Diamond, 249);
}

TEST_F(RenameJourney, ARefusedNameChangesNothing) {
    const std::string before = player.Save().PlayerName;
    Join(player, {.name = "Augustin"});
    OpenDialog();
    // A punctuation mark, six Chinese characters where five are allowed, and an emoji: more typing
    // could not mend these, so the box comes at once.
    for (const char* name : {"Hello!", "一二三四五六", "Hi 😀"}) {
        TypeName(name);
        Answer("A name has");
    }
    // Two letters are too few, but the player might still be typing, so this is refused on Confirm
    // and not before.
    Propose("Al");
    Answer("A name has");
    Propose(before);
    Answer("your name already");
    // The game finds no fault with this name. The server knows that it is taken, so the refusal
    // follows the player's Yes.
    Propose("Augustin");
    Answer("is free", "btn_pop_Yes");
    Answer("Another player");

    player.Game().Host().SetConduct({.offline = true});
    Propose("Beatrix");
    Answer("is free", "btn_pop_Yes");
    Answer("could not be changed");
    EXPECT_TRUE(player.CanTap("btn_RenameConfirm"));
    EXPECT_EQ(AfterRestart().PlayerName, before);
    EXPECT_FALSE(player.Save().NameChanged);
}

TEST_F(RenameJourney, ARenameThatTheGameQuitBeforeHearingOfIsRecordedOnceAtTheNextStart) {
    player.Save().Diamond = 499;
    player.Hub().SaveGame();
    // The free change leaves 499 and the second takes 250, leaving 249.
    const std::pair<const char*, int> renames[] = {{"Ann", 499}, {"Beatrix", 249}};
    for (const auto& [name, diamonds] : renames) {
        OpenDialog();
        Propose(name);
        player.WaitForBox();
        player.Tap("btn_pop_Yes");
        AfterQuittingUnanswered();
        // The first round checks that the start recorded the rename, the second that another start
        // does not charge for it again.
        for (int start = 0; start < 2; ++start) {
            EXPECT_EQ(player.Save().PlayerName, name);
            EXPECT_EQ(player.Save().Diamond, diamonds) << name;
            EXPECT_TRUE(player.Save().NameChanged);
            AfterRestart();
        }
    }
}

TEST_F(RenameJourney, ARenameWhoseAnswerNeverCameIsRecordedAtTheNextStart) {
    OpenDialog();
    BadLine line(player, 1);
    line.Connect();
    line.trouble = Trouble::Silent;
    Propose("Ann");
    Answer("is free", "btn_pop_Yes");
    Answer("could not be changed");
    // The line is mended before the restart, so that the next start can ask the server what became
    // of the rename.
    line.Disconnect();
    EXPECT_EQ(AfterRestart().PlayerName, "Ann");
    EXPECT_TRUE(player.Save().NameChanged);
}

TEST_F(RenameJourney, ARenameWhoseAnswerNeverCameMayBeTriedAgain) {
    player.Save().Diamond = 300;
    // Makes this a paid rename, so a double charge would show.
    player.Save().NameChanged = true;
    OpenDialog();
    BadLine line(player, 1);
    line.Connect();
    line.trouble = Trouble::Silent;
    Propose("Ann");
    Answer("for 250 diamonds", "btn_pop_Yes");
    Answer("could not be changed");
    line.Disconnect();
    // The same name is sent again although the server has already made the change. It must be
    // accepted, and charged once: 300 - 250 = 50.
    Propose("Ann");
    Answer("for 250 diamonds", "btn_pop_Yes");
    Answer("has been changed");
    EXPECT_EQ(player.Save().Diamond, 50);
    EXPECT_EQ(AfterRestart().Diamond, 50);
}

// Whether or not the server made the rename, the game learns of it within the run.
TEST_F(RenameJourney, TheDiamondsOfARenameWhoseAnswerNeverCameAreHeldOnlyUntilTheServerIsHeard) {
    const std::string before = player.Save().PlayerName;
    // With Gone the server never heard of the rename, so the old name and all 300 diamonds remain.
    // With Silent it made the change, so the name is Ann and 50 are left. Gone has to come first:
    // after the Silent case the player would already be called Ann, and the second proposal would
    // be refused.
    const std::tuple<Trouble, const char*, int> cases[] = {{Trouble::Gone, before.c_str(), 300},
                                                           {Trouble::Silent, "Ann", 50}};
    for (const auto& [trouble, name, diamonds] : cases) {
        player.Save().Diamond = 300;
        player.Save().NameChanged = true;
        player.Hub().SaveGame();
        OpenDialog();
        BadLine line(player, 1);
        line.Connect();
        line.trouble = trouble;
        Propose("Ann");
        Answer("for 250 diamonds", "btn_pop_Yes");
        Answer("could not be changed");
        // Both cases look alike to the game at this point, so the 250 are held back in both.
        EXPECT_EQ(game::SpendableDiamonds(player.Hub()), 50) << NameOf(trouble);
        player.Wait(5);
        line.Disconnect();
        // No restart here: the hold has to be released while the game runs, within the 60 seconds
        // allowed.
        player.WaitUntil(
            "the server's name", [&] { return player.Hub().grants.ReservedDiamonds() == 0; }, 60);
        EXPECT_EQ(game::SpendableDiamonds(player.Hub()), diamonds) << NameOf(trouble);
        EXPECT_EQ(player.Save().PlayerName, name) << NameOf(trouble);
        EXPECT_EQ(player.Save().Diamond, diamonds) << NameOf(trouble);
        EXPECT_EQ(AfterRestart().Diamond, diamonds) << NameOf(trouble);
    }
}

TEST_F(RenameJourney, TheDiamondsOfARenameOnItsWayAreNotSpentElsewhere) {
    player.Save().Diamond = 300;
    player.Save().NameChanged = true;
    OpenDialog();
    Propose("Ann");
    // Set before the Yes that sends the request, so the rename is still on its way while the store
    // is visited.
    player.Hub().Backend().DEV_EXTRA_LOADING = 30;
    Answer("for 250 diamonds", "btn_pop_Yes");
    OpenStorePage(player, "Coin");
    // The save still holds 300 diamonds, but 250 are promised to the rename, so the store must
    // count 50.
    player.Tap("1/btn_Exchange");
    player.WaitForBox();
    EXPECT_TRUE(player.Shows("enough diamonds"));

    // The answer comes while the store asks, and the question is answered after it.
    player.WaitUntil(
        "the answer", [&] { return player.Save().PlayerName == "Ann"; }, 40);
    player.Hub().Backend().DEV_EXTRA_LOADING = 0;
    Answer("has been changed");
    player.WaitForBox();
    // Answers the store's question, which has been open since before the rename was settled. It
    // must not exchange anything: 50 diamonds and the starting 30,000 coins remain.
    player.Tap("btn_pop_Yes");
    player.Wait(1);
    EXPECT_EQ(player.Save().Diamond, 50);
    EXPECT_EQ(AfterRestart().Diamond, 50);
    EXPECT_EQ(player.Save().Currency, 30'000);
}

TEST_F(RenameJourney, TheNameThatWasSentIsStored) {
    OpenDialog();
    Propose("Beatrix");
    player.WaitForBox();
    player.Tap("btn_pop_Yes");
    // Makes sure that the answer is still on its way. Had it come already, emptying the field
    // below would prove nothing.
    ASSERT_FALSE(player.Save().NameChanged);
    EXPECT_FALSE(player.CanTap("btn_RenameConfirm"));

    // Opening the dialog anew empties its field.
    player.Hub().screens.pages[game::CurrentScene::Rename]->Initialization();
    Answer("has been changed");
    EXPECT_EQ(AfterRestart().PlayerName, "Beatrix");
}

}  // namespace
}  // namespace drive
