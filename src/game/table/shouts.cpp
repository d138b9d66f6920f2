/*
 * Takes bursts of sparks from the card pool, and each gives itself back on the first update that
 * finds its clip no longer playing.
 */
#include "game/table/shouts.h"

#include "engine/clips/animation.h"
#include "engine/engine.h"
#include "engine/scene/pool.h"
#include "game/table/cards.h"
#include "rules/hand_order.h"

namespace game {

void Shouts::Update() {
    if (!GetObject().Require<engine::Animation>().IsPlaying())
        GetEngine().GetPool(kCardPool).Despawn(GetObject());
}

void PreloadShouts(engine::Engine& engine) {
    engine.GetPool(kCardPool).Preload("Sparks", rules::kSeatCount);
}

void Shout(engine::Object& parent) {
    parent.GetEngine().GetPool(kCardPool).Spawn("Sparks", parent);
}

}  // namespace game
