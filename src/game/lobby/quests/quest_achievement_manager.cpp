/*
 * Runs the quest screen: it picks the front page or a list of cards, draws the cards, and pays a
 * level when its button is tapped. `shown_` ties the steps together: `Initialization` sets it from
 * the hub's current page, `Reset` and `Claim` work on its book, and `Close` clears it. `Reset`
 * also renews the hub's count of waiting rewards, so it runs after each claim.
 */
#include "game/lobby/quests/quest_achievement_manager.h"

#include <algorithm>

#include "game/hub/game_manager.h"
#include "game/hub/wallet.h"
#include "game/lobby/frame/card_row.h"
#include "game/lobby/frame/widgets.h"
#include "game/lobby/quests/quest_card.h"

namespace game {
namespace {

const char* RewardNotice(int reward) {
    if (IsCoinReward(reward)) return "TEXT_NOTICE_REWARD_COIN";
    return reward == 1 ? "TEXT_NOTICE_REWARD_ONE_DIAMOND" : "TEXT_NOTICE_REWARD_DIAMOND";
}

}  // namespace

QuestAchievementManager::QuestAchievementManager(GameManager& hub) : LobbyPage(hub) {
    hub.questAchievement_Manager = this;
}

void QuestAchievementManager::Awake() {
    hub_.routes.SetLook("btn_GetReward", ParentLook());
    // The button is a child of its card, and `Claim` needs the card.
    hub_.routes.OnButton("btn_GetReward", [this](engine::Object& button) { Claim(*button.Parent()); });
}

void QuestAchievementManager::Initialization() {
    const auto page = std::ranges::find(pages_, hub_.currentPage, &CardPage::page);
    shown_ = page == pages_.end() ? nullptr : &*page;
    if (shown_) PageInit(*shown_);
    ShowOnly(GetObject(), shown_ ? shown_->book.section : "Main");
    // Comes after `PageInit`, which makes the cards that are drawn here.
    Reset();
    Open(shown_ ? "QuestAchievement" : "MainQuest");
}

void QuestAchievementManager::PageInit(CardPage& page) {
    engine::Object& anchor = GetObject().Require(page.book.section).Require("List/Anchor");
    // Cards are made on the first visit only; later visits reuse them.
    if (anchor.Children().empty()) {
        SpawnCards(anchor, "Quest", page.book.Size());
        page.list = ScrollCards(anchor);
    }
    page.list.Reset();
}

void QuestAchievementManager::Close() {
    // Cleared first, so that `Reset` still counts the rewards but draws no cards.
    shown_ = nullptr;
    Reset();
    LobbyPage::Close();
}

void QuestAchievementManager::Reset() {
    // Starts the sum afresh, then adds both books, whichever page is open.
    hub_.rewardCounts = tempSignInCounts;
    for (const CardPage& page : pages_) hub_.rewardCounts += LimitCheck(page.book);

    engine::Object& signIn_Icon = GetObject().Require("Main/btn_GoToSignIn/Badge");
    signIn_Icon.SetActive(tempSignInCounts > 0);
    SetText(signIn_Icon, "Number", "!");

    if (!shown_) return;
    // Children are numbered from 1 in their order under the anchor, which has to match the order
    // of the book's counters.
    int number = 0;
    for (engine::Object* card : shown_->list.Anchor().Children())
        DrawQuestCard(hub_, *card, shown_->book, ++number);
}

int QuestAchievementManager::LimitCheck(const QuestBook& book) {
    int waiting = 0;
    bool corrected = false;
    for (int card = 1; card <= book.Size(); ++card) {
        const QuestStanding standing = StandingOn(book, card, hub_.gameSave, hub_.texts);
        if (standing.IsWaiting()) ++waiting;
        // `std::exchange` stores the corrected level and returns the old one. A record of 4
        // claimed where only 2 are reached becomes 2, and the game is saved once after the loop.
        corrected |=
            std::exchange(book.ClaimedLevel(hub_.gameSave, card), standing.claimed) != standing.claimed;
    }
    if (corrected) hub_.SaveGame();
    return waiting;
}

void QuestAchievementManager::Claim(engine::Object& card) {
    const int number = std::stoi(card.Name());
    const QuestStanding standing = StandingOn(shown_->book, number, hub_.gameSave, hub_.texts);
    // The standing is worked out anew, so a second tap with nothing left to claim pays nothing.
    if (!standing.IsWaiting()) return;

    Pay(standing.reward);
    // One tap pays one level: with 3 reached and 1 claimed, level 2 is paid and level 3 still
    // waits. The level is raised before `Reset`, which counts and draws from the record, and
    // payment and level are both in place before the game is saved.
    shown_->book.ClaimedLevel(hub_.gameSave, number) = standing.claimed + 1;
    card.Require<engine::Animation>().Play("Reward_Get");
    Reset();
    hub_.screens.menu->UpdateIcons();
    hub_.SaveGame();
}

void QuestAchievementManager::Pay(int reward) {
    IsCoinReward(reward) ? CoinUpdate(hub_, reward, Save::No) : DiamondUpdate(hub_, reward, Save::No);
    hub_.messages.Open(
        {.text = hub_.texts.Message(RewardNotice(reward)), .rewards = static_cast<double>(reward)});
}

}  // namespace game
