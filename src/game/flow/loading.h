#pragma once

#include <array>

#include "engine/graphics/sprite_renderer.h"

namespace game {

/// The spinner: gives its four suits the colours that its clips drive.
class Loading final : public engine::Component {
public:
    void Declare(engine::Fields& fields) override;

private:
    struct Suit {
        const char* object;
        const char* field;
        engine::Color color = engine::kWhite;
        engine::Handle<engine::SpriteRenderer> sprite;
    };

    void Awake() override;
    void LateUpdate() override;

    std::array<Suit, 4> suits_{{{"spade", "spade_Color"},
                                {"heart", "heart_Color"},
                                {"club", "club_Color"},
                                {"diamond", "diamond_Color"}}};
};

}  // namespace game
