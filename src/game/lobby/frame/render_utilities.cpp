/*
 * Carries settings held in components over to the texts, sprites and renderers that draw them.
 * Text wrapping and transparency are written again each frame, so changes to the fields show
 * without a call. Queue and sorting order are written once, on waking, and the queue again on each
 * spawn. The layer function stands apart from the components: callers run it on a tree of their
 * choice.
 */
#include "game/lobby/frame/render_utilities.h"

#include <algorithm>

#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/object.h"
#include "game/hub/texts.h"

namespace game {

void SmartTextMesh::Declare(engine::Fields& fields) {
    fields.Add("UnwrappedText", UnwrappedText);
    fields.Add("MaxWidth", MaxWidth);
    fields.Add("NeedsLayout", NeedsLayout);
    fields.Add("ConvertNewLines", ConvertNewLines);
}

void SmartTextMesh::Awake() {
    // Happens once, so text assigned after waking is shown as it stands.
    if (ConvertNewLines) UnwrappedText = TextBreak(UnwrappedText);
}

void SmartTextMesh::Update() {
    const float scale = GetObject().WorldScale().x;
    // The width below is divided by the scale, so an object shrunk to nothing keeps its last
    // layout until it grows again.
    if (!NeedsLayout || scale <= 0) return;

    auto& mesh = GetObject().Require<engine::TextMesh>();
    engine::TextStyle style = mesh.Style();
    // Doubles the half width and turns world units into the mesh's own: a MaxWidth of 3 at scale
    // 0.5 gives 12.
    style.wrapWidth = 2 * MaxWidth / scale;
    mesh.SetStyle(style);
    mesh.SetText(UnwrappedText);
}

void TransparencyAnimation::Declare(engine::Fields& fields) {
    fields.Add("alphaValue", alphaValue);
    fields.Add("textMesh", textMesh_);
}

void TransparencyAnimation::LateUpdate() {
    GetObject().Require<engine::SpriteRenderer>().SetAlpha(alphaValue);
    if (!textMesh_.empty()) GetObject().Require<engine::TextMesh>(textMesh_).SetColor({1, 1, 1, alphaValue});
}

void SetRenderQueue::Apply() {
    constexpr int kSortingOrder = 50;
    GetObject().SetSortingOrder(kSortingOrder);
    GetObject().ForEach([this](engine::Object& object) {
        if (auto* renderer = object.Get<engine::Renderer>()) renderer->SetRenderQueue(queue_);
    });
}

void ChangeTextOrder::Declare(engine::Fields& fields) {
    fields.Add("sortingOrder", sortingOrder_);
    fields.Add("layerName", layerName_);
}

void ChangeTextOrder::Awake() {
    GetObject().ForEach([this](engine::Object& object) {
        object.SetSortingLayer(layerName_.empty() ? "Text" : layerName_);
        object.SetSortingOrder(sortingOrder_);
    });
    // Must follow the loop, which gives this object the same order as those below it. With an
    // order of 5, they stay at 5 and this one ends at 6.
    GetObject().SetSortingOrder(sortingOrder_ + 1);
}

void ChangeLayer(engine::Object& root, std::string_view layer,
                 std::initializer_list<std::string_view> spared) {
    const auto isSpared = [&](const engine::Object* object) {
        return std::ranges::find(spared, object->Name()) != spared.end();
    };
    for (engine::Object* child : root.Children()) {
        if (isSpared(child)) continue;
        child->SetSortingLayer(layer);
        ChangeLayer(*child, layer, spared);
    }
}

}  // namespace game
