/*
 * Deals by reseeding the engine's shared generator from the clock and handing it to the rules.
 * ShuffleHands also draws the favoured seat and keeps it in favoured_, which the trial deals of
 * DrawCardsSimulation then reuse.
 */
#include "game/table/shuffler.h"

#include <algorithm>
#include <chrono>

#include "engine/core/clock.h"
#include "game/hub/game_manager.h"
#include "game/hub/progress.h"
#include "rules/deal.h"
#include "rules/hands_check.h"

namespace game {

Hands Shuffler::ShuffleHands() {
    TableRandom random(hub_.GetEngine());
    // Drawn before HandsOf reseeds, so this draw takes nothing from the sequence that deals the
    // cards.
    favoured_ = rules::FavouredSeat(hub_.currentLevel, GetWinRate(hub_), random);
    return HandsOf(ClockSeed());
}

std::uint32_t Shuffler::DrawCardsSimulation() {
    constexpr int kMostTrials = 50;
    for (int trial = 0; trial < kMostTrials; ++trial) {
        const std::uint32_t drawSeed = ClockSeed();
        const Hands hands = HandsOf(drawSeed);
        const auto holdsDragon = [&](rules::HandOrder seat) { return rules::HasDragon(hands[seat]); };
        if (std::ranges::none_of(rules::kComputerSeats, holdsDragon)) return drawSeed;
    }
    return 0;
}

std::uint32_t Shuffler::ClockSeed() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto now = hub_.GetEngine().GetClock().Now().time_since_epoch();
    // A tick is 100 nanoseconds, and the cast keeps the low 32 bits, so seeds come round again
    // after about 429 seconds.
    return static_cast<std::uint32_t>(std::chrono::floor<Ticks>(now).count());
}

Hands Shuffler::HandsOf(std::uint32_t drawSeed) {
    hub_.GetEngine().GetRandom().Reseed(drawSeed);
    TableRandom random(hub_.GetEngine());
    return rules::DealHands(random, favoured_);
}

}  // namespace game
