#pragma once

#include <string_view>

#include "game/table/cards.h"
#include "rules/hand_code.h"

namespace engine {
class Animation;
}

namespace game {

/// A place on the felt where plays land, with the banners and marks that go with them.
class TableArea {
public:
    explicit TableArea(engine::Object& root);

    /// Lays the cards out face up, from left to right, in place of whatever was there.
    void CardPlacement(CardList cards);
    /// Starts the show for the play that has just been laid out.
    void EffectAnimation(rules::HandCode play);
    /// Lets its play fall back, so that the one to beat stands out.
    void ShowBeaten();

    void Play(std::string_view clip);
    bool IsAnimating() const;
    /// Stops its clip, returns its cards to the pool and hides its marks.
    void Reset();

    const CardList& Laid() const { return cards_; }

private:
    engine::Object& root_;
    engine::Object& row_;
    engine::Animation& animation_;
    CardList cards_;
};

}  // namespace game
