#pragma once

#include <string_view>

#include "game/table/combination_bar.h"

namespace engine {
class Animation;
}

namespace game {

/// How the table's buttons look, and when they are there.
class TableButtons {
public:
    TableButtons(GameManager& hub, engine::Object& root);

    /// Pass, Reset, Hint and Play, which are there during the player's turn only.
    void ShowMiddle(bool canPass);
    void HideMiddle();
    void SetCanPlay(bool canPlay);
    /// Leaves every button where its clip would take it.
    void FinishClips();

    /// Gives a button its pressed look and the one that had it its own again. Null presses none.
    void SetPressed(engine::Object* button);

    CombinationBar bar;

private:
    void Paint(engine::Object& button);
    void PaintPill(engine::Object& button, std::string_view colour, bool enabled);

    engine::Object& middle_;
    engine::Animation& middleButtonsAnim_;
    engine::Object& play_;
    engine::Object& pass_;
    engine::Handle<engine::Object> pressed_;
    bool canPlay_ = false;
    bool canPass_ = false;
};

}  // namespace game
