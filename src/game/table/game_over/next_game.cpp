/*
 * Carries the player from a finished game to whatever comes next. OpenAdOffer may put an ad offer
 * first, and OpenNextGameBox asks the first question about the next game. AddGameOverAnswers
 * connects the replies: a Yes acts according to its table, while a No either has its own row or
 * goes to AfterNo for another question. When no question is left, the player leaves the table.
 * Raises are carried in hasAddedBet and currentBetCounts, which the other ways out reset.
 */
#include "game/table/game_over/next_game.h"

#include <algorithm>

#include "game/hub/advertisements.h"
#include "game/hub/game_manager.h"
#include "game/hub/progress.h"
#include "game/table/game_over/decisions.h"
#include "game/table/game_over/game_over_manager.h"
#include "game/table/game_play_manager.h"
#include "record/rooms.h"
#include "vintrel/vintrel.h"

namespace game {
namespace {

constexpr int kOfferCountDown = 10;

const char* OfferText(bool won, bool countsDown, bool inChinese) {
    if (inChinese) {
        if (won)
            return countsDown ? "太棒了，你贏了！ 獎勵視頻即將播放，讓你的獎金翻倍！"
                              : "觀看廣告可以獲取雙倍金幣哦";
        return countsDown ? "觀看即將播放的視頻，將你的損失減半！ 繼續玩吧！"
                          : "觀看廣告可以取回一半輸的金幣哦";
    }
    if (won)
        return countsDown ? "Victory! Watch upcoming video BOOST winnings by 2x!"
                          : "Watch an ad and double your winnings in seconds!";
    return countsDown ? "Video coming to cut loss by 50%! Keep playing!"
                      : "Watch an ad to redeem 50% of what you've lost.";
}

std::vector<std::string> OfferButtons(bool won, bool inChinese) {
    if (inChinese) return {"不用了", won ? "翻倍" : "取回"};
    return {"No Thanks", won ? "Double" : "Redeem"};
}

// Built afresh for each question, so coins gained between two boxes count in the next decision.
TableStanding StandingOf(GameManager& hub) {
    const auto coins = [&hub](rules::HandOrder seat) { return CoinsOf(hub, seat); };
    return {.won = hub.gamePlay_Manager->didPlayerWin,
            .room = hub.currentLevel,
            .coins = hub.gameSave.Currency,
            .poorestOpponent = coins(std::ranges::min(rules::kComputerSeats, {}, coins)),
            .mayRaiseAfterLoss = hub.gameSave.forceBet > 0};
}

void OpenDecision(GameManager& hub, const Decision& decision) {
    Message box{.text = hub.texts.Message(decision.textKey), .kind = decision.kind};
    // Without the two buttons the box has a single one, whose tap is handled as a No.
    if (decision.isQuestion) box.buttons = {BTN_TEXT_NO, BTN_TEXT_YES};
    hub.messages.Open(std::move(box));
}

void DropRaises(GameManager& hub) {
    // With the flag down, the next PreGameOver charges the room's own price instead of doubling
    // the last one.
    hub.gameOver_Manager->hasAddedBet = false;
    hub.gamePlay_Manager->currentBetCounts = 0;
}

void Raise(GameManager& hub) {
    // PreGameOver of the next game reads this flag and doubles the price per card. It has to be
    // set again for each further raise.
    hub.gameOver_Manager->hasAddedBet = true;
    ++hub.gamePlay_Manager->currentBetCounts;
    ReportProgress(hub, Achievement::Raised, 1);
    hub.SaveGame();
    hub.SwitchTo(CurrentScene::Gameplay);
}

void PlayAgain(GameManager& hub) {
    DropRaises(hub);
    hub.SwitchTo(CurrentScene::Gameplay);
}

void PlayNewOpponents(GameManager& hub) {
    // Sets this path apart from PlayAgain, which it otherwise follows, including the loss of any
    // raises.
    hub.gamePlay_Manager->ColorCheck();
    PlayAgain(hub);
}

/// By way of the room screen's exit, which asks for opponents and dresses the room.
void MoveUp(GameManager& hub) {
    DropRaises(hub);
    // Capped at the last room, so a move up from there stays where it is.
    hub.currentLevel = std::min(hub.currentLevel + 1, record::kRooms);
    // The current scene is set to the room screen so that the closing step runs as if the player
    // were leaving it, with the game as destination.
    hub.currentScene = CurrentScene::Level;
    hub.destinationScene = CurrentScene::Gameplay;
    hub.sceneState = State::ClosingUp;
}

void LeaveForMenu(GameManager& hub) {
    DropRaises(hub);
    hub.SceneTransition(CurrentScene::Menu);
}

void LeaveForCoins(GameManager& hub) {
    DropRaises(hub);
    hub.currentDailyPage = Page::Coin;
    hub.SceneTransition(CurrentScene::Daily);
}

void Leave(GameManager& hub) {
    // The entry condition of room 1 decides: a player who meets it goes to the menu, and one who
    // falls short goes to the page for coins.
    hub.gameSave.Currency >= record::Room(1).condition ? LeaveForMenu(hub) : LeaveForCoins(hub);
}

void LeaveForOfferWall(GameManager& hub) {
    OpenOfferWall(hub);
    hub.gameSave.hasMissionWalled = true;
    Leave(hub);
    // Saved last, so that the record includes the mission flag set above.
    hub.SaveGame();
}

void LeaveForHostOffer(GameManager& hub) {
    AcceptHostOffer(hub);
    LeaveForMenu(hub);
}

void PassOffer(GameManager& hub) {
    // Accepted or not, the offer ends in this state, from which the flow goes on to the next game.
    hub.sceneState = State::NextGame;
}

void AcceptOffer(GameManager& hub) {
    // The ad is confirmed before the state moves on.
    ConfirmShowAd(hub);
    PassOffer(hub);
}

struct AnswerRow {
    BoxKind kind;
    void (*act)(GameManager&);
};

// Boxes with one button have no row, since they cannot be answered Yes. The row for kAgain also
// serves kAgainAfterLoss, which shares its kind.
constexpr std::array kYesRows{
    AnswerRow{decisions::kMoveUp.kind, MoveUp},
    AnswerRow{decisions::kMoveUpFromBrokenTable.kind, MoveUp},
    AnswerRow{decisions::kMoveUpOrLeave, MoveUp},
    AnswerRow{decisions::kRaise.kind, Raise},
    AnswerRow{decisions::kRaiseAfterLoss.kind, Raise},
    AnswerRow{decisions::kRaiseOrLeave, Raise},
    AnswerRow{decisions::kAgain.kind, PlayAgain},
    AnswerRow{decisions::kNewOpponents.kind, PlayNewOpponents},
    AnswerRow{BoxKind::LobbyMessage, LeaveForHostOffer},
    AnswerRow{BoxKind::AdOffer, AcceptOffer},
};

/// Any other No leads to the next question, or else leaves.
constexpr std::array kNoRows{
    AnswerRow{decisions::kPromoted, MoveUp},
    AnswerRow{decisions::kToOfferWall, LeaveForOfferWall},
    AnswerRow{decisions::kToCoinPage, LeaveForCoins},
    AnswerRow{BoxKind::AdOffer, PassOffer},
};

}  // namespace

void OpenAdOffer(GameManager& hub) {
    const bool won = hub.gamePlay_Manager->didPlayerWin;
    // Logged when the offer opens rather than when it is answered, so declining it makes no
    // difference to the count.
    hub.Backend().LogEvent("game_end", "");
    hub.Backend().LogEvent(won ? "game_win" : "game_lose", "");

    // Availability of this ad decides both the wording and the timer: if there is one, the text
    // announces a coming video and the box counts down; otherwise it invites the player to watch,
    // with a countdown of 0.
    const bool countsDown = hub.Backend().HasRewardedInterstitialAd(kGameEndRewardedPlacement);
    hub.adType = AdType::RewardedAd;
    hub.messages.Open({.text = OfferText(won, countsDown, hub.IsChinese()),
                       .buttons = OfferButtons(won, hub.IsChinese()),
                       .kind = BoxKind::AdOffer,
                       .countDown = countsDown ? kOfferCountDown : 0,
                       .literal = true});
}

void OpenNextGameBox(GameManager& hub) {
    OpenDecision(hub, FirstDecision(StandingOf(hub)));
}

void GameOverCheck(GameManager& hub, bool isUnlocked, int coinLevel) {
    // The caller supplies the unlocking and the level needed, so the move up can be offered where
    // FirstDecision would have asked something else.
    if (isUnlocked && hub.gameSave.CurrencyLevel >= coinLevel) return OpenDecision(hub, decisions::kMoveUp);
    OpenDecision(hub, hub.gameSave.forceBet > 0 ? decisions::kRaiseAfterLoss : decisions::kAgainAfterLoss);
}

void AddGameOverAnswers(GameManager& hub) {
    for (const AnswerRow& row : kYesRows) {
        // The row is copied into the handler, but the hub is held by reference and must outlive
        // the routes.
        hub.routes.OnYes(CurrentScene::GameOver, row.kind, [&hub, row](const Message&) { row.act(hub); });
    }
    for (const AnswerRow& row : kNoRows) {
        hub.routes.OnNo(CurrentScene::GameOver, row.kind, [&hub, row](const Message&) { row.act(hub); });
    }
    // Catches the kinds without a row in kNoRows. For instance, a winner at an unbroken table who
    // can afford the next room and keeps saying No sees kRaise, kMoveUp and kAgain, and then
    // leaves.
    hub.routes.OnNo(CurrentScene::GameOver, kAnyKind, [&hub](const Message& question) {
        const std::optional<Decision> next = AfterNo(question.kind, StandingOf(hub));
        next ? OpenDecision(hub, *next) : Leave(hub);
    });
}

}  // namespace game
