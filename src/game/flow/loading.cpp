/*
 * Registers four suit colours as named fields, finds each suit's sprite by its object's name, and
 * copies the colours across at every LateUpdate.
 */
#include "game/flow/loading.h"

#include "engine/scene/object.h"

namespace game {

void Loading::Declare(engine::Fields& fields) {
    for (Suit& suit : suits_) fields.Add(suit.field, suit.color);
}

void Loading::Awake() {
    for (Suit& suit : suits_) suit.sprite = GetObject().Require<engine::SpriteRenderer>(suit.object);
}

void Loading::LateUpdate() {
    for (const Suit& suit : suits_) suit.sprite->SetColor(suit.color);
}

}  // namespace game
