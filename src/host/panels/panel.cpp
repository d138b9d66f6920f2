/*
 * Builds a panel's objects from its scene and lets subclasses fill them through paths below
 * "Window".
 */
#include "host/panels/panel.h"

#include "engine/engine.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"

namespace host {

// The window must be found before Fill runs, because Part, SetText and SetSprite all go through it
// and need Open to have come first.
engine::Object& Panel::Open(engine::Object& parent) {
    engine::Object& root = parent.GetEngine().GetScenes().Instantiate("host/" + scene_, &parent);
    window_ = root.Require("Window");
    Fill();
    return root;
}

engine::Object& Panel::Part(std::string_view path) const {
    return window_->Require(path);
}

void Panel::SetText(std::string_view path, std::string_view text) const {
    window_->Require<engine::TextMesh>(path).SetText(text);
}

void Panel::SetSprite(std::string_view path, std::string_view sprite) const {
    window_->Require<engine::SpriteRenderer>(path).SetSprite(sprite);
}

}  // namespace host
