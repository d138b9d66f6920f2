/*
 * Follows one finger from press to lift and turns it into button actions, list scrolling or an
 * answer to the message box. While the finger is down, the touched object is remembered, may be
 * given up in favour of a drag, and shows its pressed look. On the lift that state is cleared, and
 * the button's route runs only if the finger ended on the remembered object. The handler for an
 * open box works the same way but sees only the box's buttons. Both handlers share the selection,
 * so a touch begun under one is still known to the other.
 */
#include "game/lobby/router/touch_manager.h"

#include <glm/geometric.hpp>

#include "engine/display.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
#include "game/hub/game_manager.h"
#include "game/lobby/frame/scroll_list.h"
#include "game/lobby/router/box_answers.h"
#include "game/lobby/router/navigation.h"
#include "protocol/form.h"

namespace game {
namespace {

using engine::TouchPhase;

/// A finger that has gone this many world units from where it pressed a list's button means to scroll.
constexpr float kDragSlop = 0.4F;

bool IsLifted(const engine::Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

/// The window cancels a touch when it loses the focus: the finger was not lifted, so nothing is tapped.
bool IsTap(const engine::Touch& touch) {
    return touch.phase == TouchPhase::Ended;
}

bool IsDragSurface(const engine::Object* object) {
    return object && object->Tag() == "Slide_Button";
}

/// Surfaces and masks take a touch without being buttons.
bool IsSilent(const engine::Object& object) {
    return IsDragSurface(&object) || object.Name().starts_with("Mask");
}

// An object counts as below itself, and null is below nothing.
bool IsBelow(const engine::Object* object, const engine::Object& ancestor) {
    while (object && object != &ancestor) object = object->Parent();
    return object != nullptr;
}

}  // namespace

TouchManager::TouchManager(GameManager& hub) : TouchRouter(hub) {
    hub.touch_Manager = this;
    AddNavigation(hub);
}

void TouchManager::TouchDetection() {
    ScrollList* list = CurrentList();
    const engine::Touch* touch = SingleTouch();
    // Two or more fingers also end up here. The list then coasts, but the selection and the drag
    // are kept until no touch is left.
    if (!touch) {
        if (list) RollList(*list);
        return;
    }

    engine::Object* hit = ObjectUnder(*touch);
    if (!IsLifted(*touch)) {
        // The order matters: Select sets the point from which DragList measures, and a drag that
        // starts clears the selection, which makes ShowPressed take the pressed look off the
        // button in the same frame.
        Select(*touch, hit);
        DragList(*touch, hit);
        ShowPressed(hit == currentTouchSelection_.Get() ? hit : nullptr);
        return;
    }
    if (list) list->Release(magnitude_);
    // A canceled touch passes null, which clears the state as a lift does but yields no button.
    if (engine::Object* button = Lift(IsTap(*touch) ? hit : nullptr)) Act(*button);
}

void TouchManager::PopUpDetection() {
    const engine::Touch* touch = SingleTouch();
    if (!touch) return;

    engine::Object* hit = ObjectUnder(*touch);
    // Whatever is not a button of the box counts as nothing, so objects outside it cannot be
    // pressed while it is open.
    if (hit && !IsBoxButton(hit->Name())) hit = nullptr;
    if (!IsLifted(*touch)) {
        // A finger that was down before the box opened must not answer it.
        if (touch->phase == TouchPhase::Began) Select(*touch, hit);
        ShowPressed(hit == currentTouchSelection_.Get() ? hit : nullptr);
    } else if (const engine::Object* button = Lift(IsTap(*touch) ? hit : nullptr)) {
        hub_.sounds.Play(Effect::Click);
        AnswerBox(hub_, button->Name());
    }
}

const engine::Touch* TouchManager::SingleTouch() {
    const auto touches = GetEngine().GetInput().Touches();
    // The end of a touch is missed when it comes while neither handler is being called.
    if (touches.empty()) Lift(nullptr);
    return touches.size() == 1 ? &touches.front() : nullptr;
}

engine::Object* TouchManager::ObjectUnder(const engine::Touch& touch) const {
    engine::Object* hit = engine::Raycast(GetEngine(), touch.position);
    return hit && hit->Name() != "Card" && hit->Tag() != "Card" ? hit : nullptr;
}

LobbyScreen* TouchManager::CurrentPage() const {
    const auto page = hub_.screens.pages.find(hub_.currentScene);
    return page == hub_.screens.pages.end() ? nullptr : page->second.Get();
}

ScrollList* TouchManager::CurrentList() const {
    LobbyScreen* page = CurrentPage();
    // A page can be present but inactive, and its list must not take the drag then.
    return page && page->GetObject().ActiveInHierarchy() ? page->CurrentList() : nullptr;
}

void TouchManager::Select(const engine::Touch& touch, engine::Object* hit) {
    if (touch.phase == TouchPhase::Began) Lift(nullptr);
    // A moving finger picks up nothing, so sliding onto a button does not select it until the
    // finger reports another phase there. An existing selection or drag is kept.
    if (touch.phase == TouchPhase::Moved || currentTouchSelection_ || dragging_) return;

    currentTouchSelection_ = hit;
    startPos_ = GetEngine().GetCamera().ScreenToWorldPoint(touch.position);
}

void TouchManager::DragList(const engine::Touch& touch, const engine::Object* hit) {
    ScrollList* list = CurrentList();
    if (!list) return;

    const engine::Camera& camera = GetEngine().GetCamera();
    const engine::Vec2 finger = camera.ScreenToWorldPoint(touch.position);
    if (!dragging_) {
        if (!StartsDrag(*list, hit, finger)) return;
        // With nothing selected, startPos_ may lie far from the finger, and the list would jump.
        // The start is taken one step back instead: a finger at 300 pixels that has just moved 12
        // starts from 288.
        if (!currentTouchSelection_)
            startPos_ = camera.ScreenToWorldPoint(touch.position - touch.deltaPosition);
        currentTouchSelection_ = nullptr;
        dragging_ = true;
    }

    if (touch.phase == TouchPhase::Moved) {
        list->Drag(finger - startPos_);
        magnitude_ = glm::length(touch.deltaPosition);
    } else {
        list->Hold();
    }
    // Moving the start along makes each Drag a step from the last position, not the whole way from
    // the press. Only the first step after a press on a button includes the slop.
    startPos_ = finger;
    CurrentPage()->OnDrag();
}

void TouchManager::RollList(ScrollList& list) const {
    list.Coast();
    const int notches = GetEngine().GetInput().Wheel();
    if (notches == 0) return;

    list.Roll(notches);
    CurrentPage()->OnDrag();
}

// A drag surface scrolls at once, while a press on something under the list's anchor must first
// pass the slop. Pressed at (1, 2), a finger at (1, 2.3) can still tap; at (1, 2.5) it scrolls.
// The pressed object is tested, so the finger may already have left it.
bool TouchManager::StartsDrag(const ScrollList& list, const engine::Object* hit, engine::Vec2 finger) const {
    if (IsDragSurface(hit)) return true;
    return IsBelow(currentTouchSelection_.Get(), list.Anchor()) &&
           glm::distance(finger, startPos_) > kDragSlop;
}

void TouchManager::ShowPressed(engine::Object* button) {
    engine::Object* previous = tempSelection_.Get();
    // Called every frame while a finger is down; without this return the press effect would start
    // over each time.
    if (button == previous) return;

    tempSelection_ = button;
    if (previous) {
        const auto leave = hub_.routes.FindButton(previous->Name()).look.leave;
        leave ? leave(*previous) : PlayButtonOut(*previous);
    }
    if (button) {
        const auto press = hub_.routes.FindButton(button->Name()).look.press;
        press ? press(*button) : PlayButtonIn(*button);
    }
}

engine::Object* TouchManager::Lift(const engine::Object* hit) {
    // Read before it is cleared, and cleared before the caller acts, so an action that changes the
    // screen leaves no old selection behind. If both are null they match, and the result is null.
    engine::Object* selection = currentTouchSelection_.Get();
    currentTouchSelection_ = nullptr;
    dragging_ = false;
    ShowPressed(nullptr);
    return hit == selection ? selection : nullptr;
}

void TouchManager::Act(engine::Object& button) {
    // Silent objects skip only the click; an action entered for one still runs.
    if (!IsSilent(button)) hub_.sounds.Play(Effect::Click);
    if (const auto action = hub_.routes.FindButton(button.Name()).action) action(button);
}

void TouchManager::SendEmail(const std::string& email, const std::string& subject,
                             const std::string& body) const {
    // The parts are joined as they are. A raw & in a subject such as "Coins & cards" would end the
    // subject and begin another field.
    GetEngine().GetDisplay().OpenAddress("mailto:" + email + "?subject=" + subject + "&body=" + body);
}

std::string TouchManager::MyEscapeURL(std::string_view url) {
    return protocol::UrlEscaped(url);
}

}  // namespace game
