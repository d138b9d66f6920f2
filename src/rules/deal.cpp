#include "rules/deal.h"

#include <algorithm>
#include <cassert>

namespace rules {
namespace {

constexpr int kBrisvaneModePercentage = 50;
constexpr float kThresholdGap = 30.0f;

}  // namespace

BiasThresholds ThresholdsOfRoom(int room) {
    // Five points lower with each room of a group of five, and ten with each group, down to half.
    // Win rates fall exactly on these values, so the order and precision of each step decide deals.
    const int steps = room - 1;
    const int groups = steps / 5;
    const float slope = static_cast<float>(steps) * -0.05f + 1.0f;
    const double share = groups * 0.25 + slope - std::min(0.5, groups * double{0.1f});
    const float high = static_cast<float>(share) * 100.0f;
    return {.low = std::max(high - kThresholdGap, 0.0f), .high = high};
}

HandOrder FavouredSeat(int room, float winRate, Random& random) {
    const BiasThresholds thresholds = ThresholdsOfRoom(room);
    if (winRate <= thresholds.low) return HandOrder::South;
    if (winRate >= thresholds.high) return random.Pick(kComputerSeats);
    return HandOrder::Null;
}

Dealer::Deck Dealer::DeckGeneration(int lowestValue) {
    Deck deck;
    for (int value = lowestValue; value <= kValueCount; ++value) {
        for (int suit = 1; suit <= kSuitCount; ++suit) deck.push_back({value, suit});
    }
    return deck;
}

Dealer::Dealer(HandOrder favoured)
    : deck_(DeckGeneration(kThree)), highCards_(DeckGeneration(kTen)), favoured_(favoured) {}

DealtCard Dealer::DealCard(Random& random) {
    assert(!Finished());
    const bool drawsHigh =
        seat_ == favoured_ && !highCards_.empty() && random.Chance(kBrisvaneModePercentage);
    const DealtCard dealt{seat_, random.Pick(drawsHigh ? highCards_ : deck_)};
    deck_.remove(dealt.card);
    highCards_.remove(dealt.card);
    hands_[seat_].push_back(dealt.card);
    seat_ = NextSeat(seat_);
    return dealt;
}

PerSeat<Hand> DealHands(Random& random, HandOrder favoured) {
    Dealer dealer(favoured);
    while (!dealer.Finished()) dealer.DealCard(random);
    return dealer.Hands();
}

}  // namespace rules
