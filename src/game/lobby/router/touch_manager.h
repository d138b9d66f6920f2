#pragma once

#include <string>
#include <string_view>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "game/hub/screens.h"

namespace game {

/// Turns one finger into presses, taps and drags. What a tap does is looked up in the hub's `routes`.
/// A button acts only when the finger is lifted over the object on which it went down.
class TouchManager final : public TouchRouter {
public:
    explicit TouchManager(GameManager& hub);

    void TouchDetection() override;
    void PopUpDetection() override;

    /// Begins a letter in the player's mail program. Subject and body must have passed `MyEscapeURL`.
    void SendEmail(const std::string& email, const std::string& subject, const std::string& body) const;
    static std::string MyEscapeURL(std::string_view url);
    /// 1 while the value is below the restriction, else 0.
    static int LevelCheck(int value, int restriction) { return value < restriction ? 1 : 0; }

private:
    /// Null unless exactly one finger is down.
    const engine::Touch* SingleTouch();
    /// What is under the finger, apart from the table's cards.
    engine::Object* ObjectUnder(const engine::Touch& touch) const;
    LobbyScreen* CurrentPage() const;
    ScrollList* CurrentList() const;

    void Select(const engine::Touch& touch, engine::Object* hit);
    void DragList(const engine::Touch& touch, const engine::Object* hit);
    /// With no finger down, the list coasts and follows the mouse wheel.
    void RollList(ScrollList& list) const;
    bool StartsDrag(const ScrollList& list, const engine::Object* hit, engine::Vec2 finger) const;
    void ShowPressed(engine::Object* button);
    /// Ends the touch, and gives the object that it has tapped, if any.
    engine::Object* Lift(const engine::Object* hit);
    void Act(engine::Object& button);

    /// What the touch went down on; empty once it has become a drag.
    engine::Handle<engine::Object> currentTouchSelection_;
    /// The object that shows its pressed look.
    engine::Handle<engine::Object> tempSelection_;
    bool dragging_ = false;
    /// The finger's world position when it last rested or moved the list.
    engine::Vec2 startPos_{0};
    /// The length in pixels of the drag's last step.
    float magnitude_ = 0;
};

}  // namespace game
