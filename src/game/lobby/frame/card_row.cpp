/*
 * Lays out numbered cards from a pool in a row and works out how far that row scrolls.
 */
#include "game/lobby/frame/card_row.h"

#include <string>

#include "engine/engine.h"
#include "engine/scene/pool.h"
#include "game/hub/card_pool.h"

namespace game {

void SpawnCards(engine::Object& anchor, std::string_view prefab, int count) {
    engine::Pool& pool = anchor.GetEngine().GetPool(kCardPool);
    for (int i = 0; i < count; ++i) {
        engine::Object& card = pool.Spawn(prefab, anchor);
        card.SetName(std::to_string(i + 1));
        // Puts the second card at 0: four cards stand at -5, 0, 5 and 10.
        card.SetLocalPosition({kCardSpacing * static_cast<float>(i - 1), 0, 0});
    }
}

ScrollOptions CardRow(int cards) {
    constexpr int kShown = 3;
    // Five cards give 5 * (3 - 5) = -10, which brings the last one from 15 to 5, where the third
    // stood.
    return {.far = kCardSpacing * static_cast<float>(kShown - cards)};
}

ScrollList ScrollCards(engine::Object& anchor) {
    // Counts the children now, so the cards must be spawned before.
    return {anchor, CardRow(static_cast<int>(anchor.Children().size()))};
}

}  // namespace game
