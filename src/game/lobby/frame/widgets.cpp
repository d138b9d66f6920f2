#include "game/lobby/frame/widgets.h"

#include <string>

#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_mesh.h"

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

void SetBadge(engine::Object& badge, int count) {
    badge.SetActive(count > 0);
    SetText(badge, "Number", std::to_string(count));
}

}  // namespace game
