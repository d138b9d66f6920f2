#include "drive/table_steps.h"

#include <fmt/core.h>

#include "drive/player.h"
#include "rules/card_text.h"

namespace drive {
namespace {

using rules::HandOrder;

engine::Vec2 PointOn(const Player& player, rules::CardCode code) {
    for (const auto& card : Table(player).SeatAt(HandOrder::South).cards) {
        if (card->Code() != code) continue;
        if (const auto point = ReachablePoint(card->GetObject())) return *point;
    }
    throw Failure(fmt::format("the card {} is not within reach", rules::Text(rules::Hand{code})));
}

}  // namespace

game::GamePlayManager& Table(const Player& player) {
    return *player.Hub().gamePlay_Manager;
}

void Arrange(const Player& player, const Deal& deal) {
    rules::PerSeat<rules::Hand> hands;
    hands[HandOrder::South] = rules::Cards(deal.south);
    hands[HandOrder::East] = rules::Cards(deal.east);
    hands[HandOrder::North] = rules::Cards(deal.north);
    hands[HandOrder::West] = rules::Cards(deal.west);
    Table(player).ArrangeNextDeal(hands);
}

void SitDown(Player& player, int room) {
    game::GameManager& hub = player.Hub();
    hub.currentLevel = room;
    hub.SceneTransition(game::CurrentScene::Gameplay);
    player.WaitUntil("the deal",
                     [&] { return hub.IsAt(game::CurrentScene::Gameplay, game::State::Playing); });
}

bool WaitForTurn(Player& player) {
    const rules::Round& round = Table(player).CurrentRound();
    const auto isTurn = [&] {
        return round.SeatToMove() == HandOrder::South && player.CanTap("Middle/btn_Play");
    };
    player.WaitUntil("the player's turn", [&] { return round.Result() || isTurn(); });
    if (round.Result()) return false;
    player.Wait(0.25F);
    return true;
}

engine::Vec2 PointOn(const Player& player, std::string_view card) {
    return PointOn(player, rules::Cards(card)[0]);
}

void TapCards(Player& player, std::string_view cards) {
    for (const rules::CardCode code : rules::Cards(cards)) player.TapAt(PointOn(player, code));
}

void PlayCards(Player& player, std::string_view cards) {
    if (!WaitForTurn(player)) throw Failure("the round ended before the player's turn");
    TapCards(player, cards);
    player.Tap("Middle/btn_Play");
}

}  // namespace drive
