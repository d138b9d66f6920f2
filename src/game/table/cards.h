#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/hub/card_pool.h"
#include "game/hub/states.h"
#include "rules/card_code.h"

namespace game {

inline constexpr const char* kCardPrefab = "Card";

/// The body of a pooled card: the child "Card" of the object that places it.
class Cards final : public engine::Component {
public:
    /// The card it stands for, face up or down.
    rules::CardCode Code() const { return code_; }
    engine::Object& Root() const { return *GetObject().Parent(); }

    void ShowFace(rules::CardCode code);
    void ShowBack(rules::CardCode code);
    void SetGrey(bool grey);

    bool IsRaised() const { return selfState_ == State::Up; }
    void SetRaised(bool raised);

    /// Which part of it answers to a finger.
    enum class Reach { None, Strip, Whole };
    void SetReach(Reach reach);

    /// Becomes the front card of `parent` and glides from where it is to `x` there.
    void GlideTo(engine::Object& parent, float x);
    /// Glides into a computer seat's hand, out of sight.
    void StowIn(engine::Object& parent);

    /// A finger that comes onto it may raise or lower it.
    bool canEnter = true;

private:
    void Declare(engine::Fields& fields) override;
    void OnSpawned() override;
    void Move(engine::Object& parent, float x, const char* clip) const;

    rules::CardCode code_;
    State selfState_ = State::Down;
    /// How much of the grey it takes, from 0 to 1. Art with dark ink needs less to stay readable.
    float greyShare_ = 1;
};

using CardList = std::vector<engine::Handle<Cards>>;

/// Makes all the card objects that a game can need, so that none of its frames has to.
void PreloadCards(engine::Engine& engine);

/// A white, lowered card at the origin of `parent` that takes no taps.
Cards& SpawnCard(engine::Object& parent);

/// Gives them back to the pool and empties the list.
void ReturnCards(CardList& cards);

/// Where card `index` of `count` lies in a centred row, in slots.
constexpr float CentredSlot(std::size_t index, std::size_t count) {
    return static_cast<float>(index) - (static_cast<float>(count) - 1) / 2;
}

}  // namespace game
