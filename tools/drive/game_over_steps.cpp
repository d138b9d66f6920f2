/*
 * Takes a driven game from the deal, through its last card, banner and score sheet, to the first
 * question box. The steps tap named buttons and wait for a state or box to follow, so they work
 * only in the order of the screens, which is how FinishGame runs them.
 */
#include "drive/game_over_steps.h"

#include "drive/player.h"

namespace drive {

using game::CurrentScene;
using game::State;

void WaitForDeal(Player& player) {
    player.WaitUntil("the deal", [&] { return player.Hub().IsAt(CurrentScene::Gameplay, State::Playing); });
}

void FollowHints(Player& player) {
    const rules::Round& round = Table(player).CurrentRound();
    while (WaitForTurn(player)) {
        player.Tap("btn_Tip");
        // When the hint was to pass, the turn has already moved on and there is nothing to play.
        if (round.SeatToMove() == rules::HandOrder::South) player.Tap("Middle/btn_Play");
        // A winning last card may leave the turn with South, so a result also counts as played.
        if (round.SeatToMove() == rules::HandOrder::South && !round.Result())
            throw Failure("the hint could not be played\n" + player.Dump());
    }
}

void WaitForBanner(Player& player) {
    player.WaitUntil("the banner",
                     [&] { return player.Hub().IsAt(CurrentScene::GameOver, State::WaitingForResponse); });
}

void ReadSheet(Player& player) {
    WaitForBanner(player);
    player.Tap("btn_End");
    player.WaitUntil("the score sheet",
                     [&] { return player.Hub().sceneState == State::WaitingForCalculation; });
    player.Wait(0.6F);
}

void DeclineOffer(Player& player) {
    player.Tap("btn_Next");
    player.WaitForBox();
    // The first box can already be the question, which is left open for the caller to answer.
    if (player.Hub().messages.Showing()->kind != game::BoxKind::AdOffer) return;
    AnswerBox(player, game::Answer::No);
    player.WaitForBox();
}

void FinishGame(Player& player) {
    FollowHints(player);
    ReadSheet(player);
    DeclineOffer(player);
}

void AnswerBox(Player& player, game::Answer answer) {
    player.Tap(answer == game::Answer::Yes ? "btn_pop_Yes" : "btn_pop_No");
}

}  // namespace drive
