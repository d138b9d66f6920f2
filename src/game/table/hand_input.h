#pragma once

#include <functional>
#include <map>
#include <string>

#include "game/table/player_turn.h"
#include "game/table/table_mask.h"

namespace engine {
struct Touch;
}

namespace game {

/// Turns the first finger, or the mouse, into raised cards and pressed buttons, whoever's turn it is.
class HandInput {
public:
    HandInput(GameManager& hub, const CardTable& table, HandView& hand, TableButtons& buttons,
              PlayerTurn& player, TableMask& mask);

    /// One frame: a card toggles as the finger comes onto it, and a button acts when the finger is lifted
    /// where it went down.
    void TouchDetection();
    /// One frame: a button acts when the pointer is released over it, wherever it went down.
    void MouseDetection();

private:
    void Press(engine::Vec2 point);
    void Slide(const engine::Touch& touch);
    void Enter(engine::Object* hit);
    void Release(engine::Vec2 point);
    void LetGo();

    bool IsButton(const engine::Object* object) const;
    void Click();
    void OpenSettings();

    GameManager& hub_;
    const CardTable& table_;
    HandView& hand_;
    TableButtons& buttons_;
    PlayerTurn& player_;
    TableMask& mask_;
    /// By the button's name.
    std::map<std::string, std::function<void()>, std::less<>> actions_;
    /// What the finger went down on, or the card that it has slid onto from there.
    engine::Handle<engine::Object> currentTouchSelection_;
};

}  // namespace game
