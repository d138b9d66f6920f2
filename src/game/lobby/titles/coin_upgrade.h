#pragma once

#include "engine/scene/object.h"

// The trade of a great balance for a small one at the next coin level.
namespace game {

class GameManager;

/// Fills the page with the balance before and after.
void ExchangeCheck(const GameManager& hub, engine::Object& page);

/// Enters the page's arrow and the answer to its question in the hub's `routes`.
void AddCoinUpgrade(GameManager& hub, engine::Object& page);

}  // namespace game
