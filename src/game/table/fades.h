#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

// Clips drive the fields of these components, which apply them to the sprites at and below their object.
namespace game {

/// Fades a banner, whose parts keep their own colours.
class Transparency final : public engine::Component {
public:
    void Declare(engine::Fields& fields) override;

private:
    void LateUpdate() override;

    float alphaValue_ = 1;
};

/// Fades a button, and hides it when told to.
class ButtonFade final : public engine::Component {
public:
    void Declare(engine::Fields& fields) override;

private:
    void LateUpdate() override;

    float alphaValue_ = 1;
    bool shouldDisable_ = false;
    engine::Color whiteColor_ = engine::kWhite;
};

}  // namespace game
