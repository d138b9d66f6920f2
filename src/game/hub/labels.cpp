/*
 * Both components look up their text or sprite afresh on waking and at each kLanguageChanged, so
 * they hold no result that could go stale.
 */
#include "game/hub/labels.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/object.h"
#include "game/hub/game_manager.h"

namespace game {

void LocalizedText::Declare(engine::Fields& fields) {
    fields.Add("section", section_);
    fields.Add("key", key_);
    fields.Add("prefix", prefix_);
}

void LocalizedText::Awake() {
    if (key_.empty()) key_ = GetObject().Name();
    Expose(kLanguageChanged, [this] { Refresh(); });
    Refresh();
}

void LocalizedText::Refresh() {
    GetObject().Require<engine::TextMesh>().SetText(hub_.texts.Text(section_, key_, prefix_));
}

void LocalizedSprite::Declare(engine::Fields& fields) {
    fields.Add("stem", stem_);
}

// Shows the new sprite at once, so it needs the renderer in place. A stem set before Awake
// survives it, as only an empty one gives way to the object's name.
void LocalizedSprite::SetStem(std::string_view stem) {
    stem_ = stem;
    Refresh();
}

void LocalizedSprite::Awake() {
    if (stem_.empty()) stem_ = GetObject().Name();
    Expose(kLanguageChanged, [this] { Refresh(); });
    Refresh();
}

void LocalizedSprite::Refresh() {
    GetObject().Require<engine::SpriteRenderer>().SetSprite(hub_.Localized(stem_));
}

// A sprite renderer alone may be a plain picture; a LocalizedSprite beside it marks a caption.
bool IsWord(const engine::Object& object) {
    return object.Get<engine::TextMesh>() ||
           (object.Get<LocalizedSprite>() && object.Get<engine::SpriteRenderer>());
}

}  // namespace game
