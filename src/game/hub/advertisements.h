#pragma once

#include "engine/core/routine.h"

namespace game {

class GameManager;

/// The placements of the advertisements after a game.
inline constexpr const char* kGameEndPlacement = "gameEnd";
inline constexpr const char* kGameEndRewardedPlacement = "gameEndRewarded";

/// Shows the end-of-game advertisement of the hub's `adType`. Watched to the end, it pays twice the last
/// game's win or half its loss.
void ConfirmShowAd(GameManager& hub);

/// Shows a plain advertisement, unless the player is free of them.
void ShowAd(GameManager& hub);

/// Offers a new player, once, to double the starting coins for an advertisement. It looks for its chance
/// every second, for as long as the menu is the current screen.
engine::Routine WelcomeDoubleCoinOffer(GameManager& hub);

/// Opens the host's offer wall. Here and below, the hub announces and credits any reward.
void OpenOfferWall(GameManager& hub);

/// Takes up the offer in the host's message.
void AcceptHostOffer(GameManager& hub);

/// The host's answer to either.
void OnMissionWallBack(GameManager& hub, int diamonds);

}  // namespace game
