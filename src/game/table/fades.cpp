/*
 * Copies values that clips animate onto sprites in LateUpdate; Declare exposes those values to the
 * clips by name.
 */
#include "game/table/fades.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/object.h"

namespace game {

void Transparency::Declare(engine::Fields& fields) {
    fields.Add("alphaValue", alphaValue_);
}

void Transparency::LateUpdate() {
    // Writes the alpha alone, whereas ButtonFade replaces the whole colour.
    GetObject().ForEach([this](engine::Object& part) {
        if (auto* sprite = part.Get<engine::SpriteRenderer>()) sprite->SetAlpha(alphaValue_);
    });
}

void ButtonFade::Declare(engine::Fields& fields) {
    fields.Add("alphaValue", alphaValue_);
    fields.Add("shouldDisable", shouldDisable_);
    fields.Add("whiteColor", whiteColor_);
}

void ButtonFade::LateUpdate() {
    const engine::Color color{engine::Vec3(whiteColor_), alphaValue_};
    GetObject().ForEach([color](engine::Object& part) {
        if (auto* sprite = part.Get<engine::SpriteRenderer>()) sprite->SetColor(color);
    });
    // The flag is not cleared here, so while it stays true a reactivated button is hidden again at
    // the next LateUpdate.
    if (shouldDisable_) GetObject().SetActive(false);
}

}  // namespace game
