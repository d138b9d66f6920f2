#pragma once

#include "engine/scene/object.h"

namespace game {

class GameManager;
class Texts;

/// A title costs coins or diamonds, never both; the first is free.
struct TitlePrice {
    double coins = 0;
    int diamonds = 0;
};

/// Titles count from 1.
TitlePrice PriceOfTitle(const Texts& texts, int title);

/// Draws a title, as owned, next or locked, on an object of the prefab "Title".
void DrawTitleCard(const GameManager& hub, engine::Object& card, int title);

}  // namespace game
