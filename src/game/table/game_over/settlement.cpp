/*
 * Turns a finished round into moved coins, reported progress and a saved record. SettleRound first
 * copies the result, the stakes and the balances into a Settlement, lets the rules work out the
 * scores from that copy, and only then changes the live balances through CoinsOf. The reports must
 * come after the coins have moved, because the zone score compares the copied balance with the
 * live one.
 */
#include "game/table/game_over/settlement.h"

#include <cmath>

#include "game/hub/game_manager.h"
#include "game/hub/progress.h"
#include "game/hub/wallet.h"
#include "game/table/game_play_manager.h"
#include "record/currencies.h"
#include "vintrel/vintrel.h"

namespace game {
namespace {

using rules::HandOrder;

// The whole part is the decade and the fraction is the share of the next power of ten: 2,500 gives
// 3 + 2,500 / 10,000 = 3.25, and 1,000 gives 3.1.
template <class Real>
double ZoneIn(double coins) {
    const Real decade = std::floor(std::log10(static_cast<Real>(coins)));
    return decade + coins / std::pow(Real{10}, decade + 1);
}

double Zone(double coins) {
    // From here on the next power of ten is too large for a float.
    constexpr double kLastFloatDecade = 1e37;
    // Zero has no logarithm, so an empty balance counts as zone 0.
    if (coins <= 0) return 0;
    return coins < kLastFloatDecade ? ZoneIn<float>(coins) : ZoneIn<double>(coins);
}

void AchievementCalculation(GameManager& hub, const rules::WinnerMultiplier& last) {
    const std::array<std::pair<int, Achievement>, 5> finishes{{
        {last.lastIsTwo, Achievement::LastIsTwo},
        {last.lastIsFoak, Achievement::LastIsFoak},
        {last.lastIsSF, Achievement::LastIsFlush},
        {last.lastIsFullHouse, Achievement::LastIsFullHouse},
        {last.lastIsStraight, Achievement::LastIsStraight},
    }};
    for (const auto& [factor, achievement] : finishes) {
        if (factor >= 2) ReportProgress(hub, achievement, 1);
    }
}

void ReportWin(GameManager& hub, const Settlement& game) {
    AchievementCalculation(hub, game.result.winnerMultiplier);
    ReportProgress(hub, Achievement::Coins, game.scores[HandOrder::South]);
    ReportProgress(hub, Achievement::Wins, 1);
    GainExperience(hub);
    hub.Backend().CompleteZone(hub.currentLevel,
                               ZoneScore(game.stakes.balances[HandOrder::South], hub.gameSave.Currency));
}

}  // namespace

double Settlement::Collected() const {
    double sum = 0;
    // Losers' scores are negative, so payments of 300, 200 and 500 add up to 1,000.
    for (const HandOrder loser : rules::OtherSeats(result.winner)) sum -= scores[loser];
    return sum;
}

bool Settlement::WasCapped(HandOrder loser) const {
    // A loser that owed exactly what it had paid in full, and is not capped.
    return rules::Owed(result, loser, stakes.pricePerCard) > stakes.balances[loser];
}

double& CoinsOf(GameManager& hub, HandOrder seat) {
    return seat == HandOrder::South ? hub.gameSave.Currency : hub.gamePlay_Manager->SeatAt(seat).currency;
}

Settlement SettleRound(GameManager& hub, double pricePerCard) {
    // The round must have its result by now. The balances are still unset here; the loop below
    // fills them in before Settle reads them.
    Settlement game{.result = hub.gamePlay_Manager->CurrentRound().Result().value(),
                    .stakes = {.pricePerCard = pricePerCard,
                               .titleBonus = GetCurrentTitleBonus(hub),
                               .commissionRemoved = hub.gameSave.removeCommision != 0}};
    for (const HandOrder seat : rules::kSeats) game.stakes.balances[seat] = CoinsOf(hub, seat);
    game.scores = rules::Settle(game.result, game.stakes);
    for (const HandOrder seat : rules::kSeats)
        CoinsOf(hub, seat) = record::AddCurrency(CoinsOf(hub, seat), game.scores[seat]);

    hub.gamePlay_Manager->didPlayerWin = game.PlayerWon();
    ReportProgress(hub, Achievement::Played, 1);
    game.PlayerWon() ? ReportWin(hub, game) : ReportProgress(hub, Achievement::Loses, 1);
    ReportHistory(hub, game.PlayerWon(), std::abs(game.scores[HandOrder::South]));
    hub.SaveGame();
    return game;
}

double ZoneScore(double before, double after) {
    // From 2,500 to 5,000 the zone goes from 3.25 to 3.5, which scores 2,500.
    return 10'000 * (Zone(after) - Zone(before));
}

}  // namespace game
