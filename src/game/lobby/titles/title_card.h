#pragma once

#include "engine/scene/object.h"

namespace game {

class GameManager;

/// Draws a title, as owned, next or locked, on an object of the prefab "Title".
void DrawTitleCard(const GameManager& hub, engine::Object& card, int title);

}  // namespace game
