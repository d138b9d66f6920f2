/*
 * Lays out the rules as rows of varying height and ties their scrolling to a draggable bar.
 * Showing the page creates the sheet once, then measures and stacks its rows again on each call,
 * which yields the scroll length. The bar's update uses that length both ways, from finger to list
 * and from list to thumb, so the page must have been shown before it runs.
 */
#include "game/lobby/guide/rules_page.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
#include "engine/scene/scenes.h"
#include "game/lobby/frame/widgets.h"

namespace game {
namespace {

/// Room for a card.
constexpr float kLeastRowHeight = 1.85F;
constexpr float kPadding = 0.24F;
constexpr float kGap = 0.1F;

/// Fits a row around its words, hangs it `depth` below the sheet's top, and returns its height.
float PlaceRow(engine::Object& row, float depth) {
    engine::Object& words = row.Require("Words");
    engine::Object& body = words.Require("Body");
    // A body below the origin of the words has a negative y, so subtracting it adds the space
    // above the body. A body 1.6 high at -0.4 gives 2, and a row of 2.48 with padding; a total of
    // 1 would give 1.48, which is raised to 1.85.
    const float wordsHeight = body.Require<engine::TextMesh>().LocalBounds().height - body.LocalPosition().y;
    const float height = std::max(wordsHeight + 2 * kPadding, kLeastRowHeight);

    auto& plate = row.Require<engine::SpriteRenderer>();
    plate.SetSize({plate.GetSize().x, height});
    // The words hang down from their origin, so raising it by half their height centres them on
    // the plate.
    words.SetLocalPosition({0, wordsHeight / 2, 0});
    row.SetLocalPosition({0, -depth - height / 2, 0});
    return height;
}

}  // namespace

RulesPage::RulesPage(engine::Object& root) : root_(root) {}

void RulesPage::Show(std::string_view exitLabel) {
    if (!sheet_) {
        // The sheet is what the list moves, so that each rule is one of its rows.
        sheet_ = root_->GetEngine().GetScenes().Instantiate("prefabs/Rules", &root_->Require("List/Top"));
        list_ = ScrollList(*sheet_, {.axis = Axis::Y});
    }
    SetText(*root_, "btn_Rules_Exit/Text", exitLabel);

    float depth = kGap;
    for (engine::Object* row : sheet_->Children()) depth += PlaceRow(*row, depth) + kGap;
    // What is left once the view is full: rows reaching 14 deep in a view 8 high scroll by 6.
    rulesBoundary_ = depth - root_->Require<engine::BoxCollider>("List/btn_Slide").size.y;
    list_.SetFar(rulesBoundary_);
}

void RulesPage::UpdateScrollBar() {
    auto& track = root_->Require<engine::SpriteRenderer>("Track");
    auto& thumb = root_->Require<engine::SpriteRenderer>("Track/Thumb");
    const float travel = track.GetSize().y - thumb.GetSize().y;
    // The top of the travel means the start and the bottom the end. With a travel of 4 and a
    // boundary of 6, a finger 1 above the middle gives 0.25 of the way, or 1.5, and the thumb
    // below lands at 1, under the finger.
    if (const auto finger = FingerOn(track.GetObject()))
        list_.JumpTo((0.5F - *finger / travel) * rulesBoundary_);

    // The list can be pulled past its ends; the clamp keeps the thumb on the track meanwhile.
    const float read = std::clamp(list_.Position() / rulesBoundary_, 0.0F, 1.0F);
    thumb.GetObject().SetLocalPosition({0, travel * (0.5F - read), 0});
}

std::optional<float> RulesPage::FingerOn(const engine::Object& track) {
    engine::Engine& engine = track.GetEngine();
    const auto touches = engine.GetInput().Touches();
    // A hold starts only when a lone touch begins on the track, and it lasts even if the finger
    // slides off. A second finger ends it, and lifting that one does not bring it back.
    if (touches.size() != 1) {
        isBarHeld_ = false;
    } else if (touches.front().phase == engine::TouchPhase::Began) {
        isBarHeld_ = engine::Raycast(engine, touches.front().position) == &track;
    }
    if (!isBarHeld_) return std::nullopt;

    const float height = engine.GetCamera().ScreenToWorldPoint(touches.front().position).y;
    return (height - track.Position().y) / track.WorldScale().y;
}

}  // namespace game
