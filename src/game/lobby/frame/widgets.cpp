/*
 * Fills the parts of a page by path, so that callers need not handle meshes, sprites and colliders
 * themselves. The first three functions set a text, a picture or visibility, and several of the
 * others build on them. Nothing is remembered between calls: each writes its result straight to
 * the objects, and a later call replaces it.
 */
#include "game/lobby/frame/widgets.h"

#include <algorithm>
#include <string>

#include <utf8.h>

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

void SetCoin(engine::Object& root, std::string_view path, int coinLevel) {
    SetSprite(root, path, "s_coin_" + std::to_string(coinLevel));
}

void SetName(engine::Object& root, std::string_view path, std::string_view name, float fullSize) {
    constexpr std::ptrdiff_t kAtFullSize = 5;
    // Counts code points rather than bytes, so accented letters weigh the same as plain ones.
    // Names of up to five give 0; one of eight at full size 30 is written at 27.
    const std::ptrdiff_t extra =
        std::max(utf8::distance(name.begin(), name.end()), kAtFullSize) - kAtFullSize;
    SetText(root, path, name);
    root.Require<engine::TextMesh>(path).SetFontSize(fullSize - static_cast<float>(extra));
}

void SetAmount(engine::Object& root, std::string_view path, std::string_view figure) {
    constexpr float kGap = 0.14F;
    engine::Object& amount = root.Require(path);
    auto& icon = amount.Require<engine::SpriteRenderer>("Icon");
    auto& text = amount.Require<engine::TextMesh>("Text");
    text.SetText(figure);
    // Each part moves aside by half of the other's width plus the gap, which centres the pair.
    // With an icon 0.5 wide and a text 1 wide, they go to -0.57 and 0.32 and span -0.82 to 0.82.
    // The text must be set beforehand, as its new width counts here.
    icon.GetObject().SetLocalPosition({-(text.LocalBounds().width + kGap) / 2, 0, 0});
    text.GetObject().SetLocalPosition({(icon.LocalBounds().width + kGap) / 2, 0, 0});
}

void SetFill(engine::Object& root, std::string_view path, float share) {
    root.Require(path).Require<engine::SpriteRenderer>("Fill").SetClipRect({0, 0, share, 1});
}

void ShowOnly(engine::Object& parent, std::string_view name) {
    // Looked up before anything is hidden, so a wrong name leaves the siblings as they were. The
    // loop compares objects, not names, so a second child of the same name is hidden too.
    const engine::Object& shown = parent.Require(name);
    for (engine::Object* child : parent.Children()) child->SetActive(child == &shown);
}

void SetGreyed(engine::Object& root, bool greyed) {
    root.ForEach([&](engine::Object& object) {
        // Either colour replaces the sprite's tint, so restoring gives white and not a tint it had
        // before.
        if (auto* sprite = object.Get<engine::SpriteRenderer>())
            sprite->SetColor(greyed ? kGreyedOut : engine::kWhite);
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
