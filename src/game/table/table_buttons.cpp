/*
 * Paints the table's buttons from shared state: which one is pressed, and whether Play and Pass
 * are allowed. The setters store the new value first and then repaint the buttons that it touches,
 * since Paint and PaintPill choose sprites from the stored state alone. Clips handle the movement,
 * apart from the painting.
 */
#include "game/table/table_buttons.h"

#include <utility>

#include <fmt/core.h>

#include "engine/clips/animation.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/hub/labels.h"

namespace game {
namespace {

using engine::Animation;
using engine::SpriteRenderer;

/// Null for every other sort of button.
engine::Object* CombinationFrame(engine::Object& button) {
    return button.Find("Frame");
}

}  // namespace

TableButtons::TableButtons(GameManager& hub, engine::Object& root)
    : bar(hub, root.Require("Bottom/Bar"), root.Require("BottomRight/btn_Quick/Label")),
      middle_(root.Require("Bottom/Middle")),
      middleButtonsAnim_(middle_.Require<Animation>()),
      play_(middle_.Require("btn_Play")),
      pass_(middle_.Require("btn_Pass")) {}

void TableButtons::ShowMiddle(bool canPass) {
    canPass_ = canPass;
    Paint(pass_);
    middleButtonsAnim_.Play("Middle_In");
}

void TableButtons::HideMiddle() {
    middleButtonsAnim_.Play("Middle_Out");
}

void TableButtons::SetCanPlay(bool canPlay) {
    // The exchange hands back the old value, so repeated calls with the same answer cost no
    // repaint.
    if (std::exchange(canPlay_, canPlay) != canPlay) Paint(play_);
}

void TableButtons::FinishClips() {
    SetPressed(nullptr);
    middleButtonsAnim_.Finish();
    bar.FinishClips();
}

void TableButtons::SetPressed(engine::Object* button) {
    engine::Object* released = pressed_.Get();
    if (button == released) return;
    // Stored before the loop, because Paint compares against it: the old button must already count
    // as released and the new one as pressed.
    pressed_ = button;
    for (engine::Object* changed : {released, button}) {
        // The old button is null at a first press, and the new one is null at a plain release.
        if (!changed) continue;
        auto& animation = changed->Require<Animation>();
        animation.Play(changed == button ? "Button_In" : "Button_Out");
        // Queued, so that it follows Button_Out instead of cutting it off. Buttons without a frame
        // stop after Button_Out.
        if (changed == released && CombinationFrame(*changed)) animation.PlayQueued("Button_Idle");
        Paint(*changed);
    }
}

void TableButtons::Paint(engine::Object& button) {
    const bool pressed = pressed_.Get() == &button;
    // Play and Pass also lie in the middle row, so they are tested before the check of the parent,
    // which would paint them as enabled whatever the state.
    if (&button == &play_) {
        PaintPill(button, "green", canPlay_);
        button.Require<LocalizedSprite>("Word").SetStem(canPlay_ ? "btn_word_card_" : "btn_word_card2_");
    } else if (&button == &pass_) {
        PaintPill(button, "green", canPass_);
        button.Require<LocalizedSprite>("Word").SetStem(canPass_ ? "btn_word_pass_" : "btn_word_pass2_");
    } else if (button.Parent() == &middle_) {
        PaintPill(button, button.Name() == "btn_Reset" ? "pink" : "green", true);
    } else if (button.Name() == "btn_Setting") {
        button.Require<SpriteRenderer>().SetSprite(pressed ? "btn_setting_press" : "btn_setting");
    } else if (engine::Object* frame = CombinationFrame(button)) {
        frame->Require<SpriteRenderer>().SetSprite(pressed ? "GameUI_Button_Press" : "GameUI_Button_Frame");
    }
}

void TableButtons::PaintPill(engine::Object& button, std::string_view colour, bool enabled) {
    // A pressed green button gets "btn_bg_green_press". A disabled one is "btn_bg_black" whether
    // it is pressed or not.
    const std::string sprite =
        enabled ? fmt::format("btn_bg_{}{}", colour, pressed_.Get() == &button ? "_press" : "")
                : "btn_bg_black";
    for (const char* half : {"Left", "Right"}) button.Require<SpriteRenderer>(half).SetSprite(sprite);
}

}  // namespace game
