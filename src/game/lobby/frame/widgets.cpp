#include "game/lobby/frame/widgets.h"

#include <string>

#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/collider.h"

namespace game {

void SetText(engine::Object& root, std::string_view path, std::string_view text) {
    root.Require<engine::TextMesh>(path).SetText(text);
}

void SetSprite(engine::Object& root, std::string_view path, std::string_view sprite) {
    root.Require<engine::SpriteRenderer>(path).SetSprite(sprite);
}

void SetShown(engine::Object& root, std::string_view path, bool shown) {
    root.Require(path).SetActive(shown);
}

void ShowOnly(engine::Object& parent, std::string_view name) {
    const engine::Object& shown = parent.Require(name);
    for (engine::Object* child : parent.Children()) child->SetActive(child == &shown);
}

void SetGreyed(engine::Object& root, bool greyed) {
    root.ForEach([&](engine::Object& object) {
        if (auto* sprite = object.Get<engine::SpriteRenderer>()) sprite->SetColor(greyed ? kGreyedOut : engine::kWhite);
    });
}

void SetUsable(engine::Object& root, std::string_view button, bool usable) {
    root.Require<engine::BoxCollider>(button).SetEnabled(usable);
    SetSprite(root, button, usable ? "button_green" : "button_grey");
}

void SetBadge(engine::Object& badge, int count) {
    badge.SetActive(count > 0);
    SetText(badge, "Number", std::to_string(count));
}

}  // namespace game
