/*
 * Follows the first touch from frame to frame and turns it into card toggles and button actions.
 * Press, Slide and Release each cast a ray to find what lies under the finger; Enter then decides
 * what the hit object does, and LetGo ends the gesture. Two pieces of state carry a gesture across
 * frames: currentTouchSelection_, the object it is tied to, and each card's canEnter flag, which
 * stops a finger from toggling the same card again while it rests there.
 */
#include "game/table/hand_input.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
#include "game/hub/game_manager.h"

namespace game {
namespace {

using engine::TouchPhase;

/// A slide is followed in steps of at most this share of the screen's width, which is less than any card's
/// strip.
constexpr float kSlideStep = 1.0F / 40;

Cards* CardOf(engine::Object* object) {
    return object ? object->Get<Cards>() : nullptr;
}

}  // namespace

HandInput::HandInput(GameManager& hub, const CardTable& table, HandView& hand, TableButtons& buttons,
                     PlayerTurn& player, TableMask& mask)
    : hub_(hub), table_(table), hand_(hand), buttons_(buttons), player_(player), mask_(mask) {
    // The keys are also the list of names that IsButton accepts, so a later lookup with at()
    // cannot fail for an object that passed it.
    actions_ = {
        {"btn_Pass", [this] { player_.Pass(); }},         {"btn_Play", [this] { player_.Play(); }},
        {"btn_Quick", [this] { buttons_.bar.Toggle(); }}, {"btn_Reset", [this] { player_.Reset(); }},
        {"btn_Setting", [this] { OpenSettings(); }},      {"btn_Tip", [this] { player_.Hint(); }},
    };
    for (const CombinationButton& button : kCombinationButtons) {
        // The button is captured by value, because the action outlives this loop.
        actions_[button.name] = [this, button] { player_.Combination(button.kind); };
    }
}

void HandInput::TouchDetection() {
    const auto touches = hub_.GetEngine().GetInput().Touches();
    if (touches.empty()) {
        // A message box may have taken the release.
        LetGo();
    } else {
        switch (const engine::Touch& touch = touches.front(); touch.phase) {
            case TouchPhase::Began: Press(touch.position); break;
            case TouchPhase::Moved: Slide(touch); break;
            case TouchPhase::Stationary: break;
            case TouchPhase::Ended: Release(touch.position); break;
            // The window took the finger away; what it rested on does not act.
            case TouchPhase::Canceled: LetGo(); break;
        }
    }
    // Refreshed every frame, even without a touch, as the selection or the turn may have changed
    // in the meantime.
    buttons_.SetCanPlay(player_.CanPlayHands());
}

void HandInput::MouseDetection() {
    const auto touches = hub_.GetEngine().GetInput().Touches();
    if (touches.empty() || touches.front().phase != TouchPhase::Ended) return;
    const engine::Object* hit = engine::Raycast(hub_.GetEngine(), touches.front().position);
    if (!IsButton(hit)) return;
    Click();
    actions_.at(hit->Name())();
}

void HandInput::Press(engine::Vec2 point) {
    // Any earlier gesture is ended first, so every card can be toggled again.
    LetGo();
    engine::Object* hit = engine::Raycast(hub_.GetEngine(), point);
    currentTouchSelection_ = hit;
    Enter(hit);
}

// A quick swipe crosses several cards in one frame, and none of them may be skipped.
void HandInput::Slide(const engine::Touch& touch) {
    engine::Engine& engine = hub_.GetEngine();
    const float step = kSlideStep * static_cast<float>(engine.GetCamera().ScreenSize().x);
    // On a screen 1,200 wide a step is 30, so a move of 100 takes 4 steps, tested at 3/4, 1/2, 1/4
    // and 0 of the way back from the new position. At least one step is made, so the finger's
    // present position is always tested.
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(touch.deltaPosition) / step)));
    for (int left = steps - 1; left >= 0; --left) {
        const float share = static_cast<float>(left) / static_cast<float>(steps);
        Enter(engine::Raycast(engine, touch.position - touch.deltaPosition * share));
    }
}

void HandInput::Enter(engine::Object* hit) {
    // A button looks pressed only while the finger is over the one it went down on; sliding off
    // lifts it, and sliding back presses it again.
    const bool onOwnButton = IsButton(hit) && hit == currentTouchSelection_.Get();
    buttons_.SetPressed(onOwnButton ? hit : nullptr);

    Cards* card = CardOf(hit);
    if (!card || hand_.IsNoHand()) return;
    // Moving from one card to another arms the card left behind, so coming back toggles it again.
    // A slide that began on a button or on empty space keeps its first target, and then each card
    // toggles once until LetGo.
    if (Cards* left = CardOf(currentTouchSelection_.Get()); left && left != card) {
        left->canEnter = true;
        currentTouchSelection_ = hit;
    }
    // Reads the flag and clears it in one step, so further hits on this card do nothing until it
    // is armed again.
    if (!std::exchange(card->canEnter, false)) return;
    hand_.Toggle(*card);
    hub_.sounds.Play(Effect::Card);
}

void HandInput::Release(engine::Vec2 point) {
    // Taken before LetGo, which clears the selection.
    const engine::Object* pressed = currentTouchSelection_.Get();
    LetGo();
    if (!IsButton(pressed)) return;
    Click();
    // Lifting the finger elsewhere cancels the action, though the click has already sounded.
    if (engine::Raycast(hub_.GetEngine(), point) == pressed) actions_.at(pressed->Name())();
}

void HandInput::LetGo() {
    currentTouchSelection_ = nullptr;
    buttons_.SetPressed(nullptr);
    hand_.Rearm();
}

// Other screens have buttons of the same names, and one that is fading out may still be hit.
bool HandInput::IsButton(const engine::Object* object) const {
    return object && object->Tag() == "Table_Button" && actions_.contains(object->Name());
}

void HandInput::Click() {
    if (!hand_.IsNoHand()) hub_.sounds.Play(Effect::Click);
}

void HandInput::OpenSettings() {
    // Outside a running round the press is ignored, and neither the mask nor the state changes.
    if (!table_.Round().InProgress()) return;
    mask_.ShowForSettings();
    hub_.sceneState = State::InitializingSetting;
}

}  // namespace game
