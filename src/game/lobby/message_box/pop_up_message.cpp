/*
 * Draws the message box and takes it down again. Show sets the text, fits the panel to its
 * measured height, places one to three buttons and, if the message asks for it, starts a countdown
 * on the yes button. Both Show and Hide stop the running routines, so a countdown does not outlive
 * its box. One that runs out closes the box and goes on to the advertisement.
 */
#include "game/lobby/message_box/pop_up_message.h"

#include <fmt/core.h>

#include "engine/clips/animation.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "game/hub/advertisements.h"
#include "game/hub/game_manager.h"
#include "game/lobby/frame/widgets.h"
#include "game/lobby/message_box/placeholders.h"
#include "game/lobby/router/box_answers.h"

namespace game {
namespace {

constexpr float kPanelFoot = -2.55F;
constexpr float kTextFoot = -0.35F;
/// From the text to the top of the panel, where the crest sits.
constexpr float kHeadroom = 0.95F;
constexpr float kButtonsY = -1.5F;
/// How far the outer buttons are from the middle when there are two, and when there are three.
constexpr float kPairX = 2;
constexpr float kTripleX = 2.7F;

}  // namespace

void PopUpMessage::Show(const Message& message) {
    // A box may replace one that is still counting. Without this the old countdown would go on
    // writing to the new yes button and in the end close the new box.
    StopAllRoutines();
    engine::Object& root = GetObject();
    root.SetActive(true);
    SetText(root, "Box/Content/Text", TextBreak(FillPlaceholders(hub_, message)));
    // Has to follow the text, because it measures the bounds of what was just set.
    FitPanel();
    LayOutButtons(message.buttons);
    // The count is written on the yes button, which stays hidden when there are fewer than two
    // labels.
    if (message.countDown > 0 && message.buttons.size() > 1) {
        StartRoutine(CountDown(hub_.texts.Button(message.buttons[1]), message.countDown));
    }

    auto& animation = root.Require<engine::Animation>();
    animation.Stop();
    animation.Play("PopUpMessage_In");
}

void PopUpMessage::Hide() {
    StopAllRoutines();
    GetObject().SetActive(false);
}

void PopUpMessage::Close() {
    if (hub_.currentScene == CurrentScene::Gameplay) hub_.isSettingActive = false;
    hub_.messages.Close();
}

bool PopUpMessage::IsPlaying() const {
    return GetObject().Require<engine::Animation>().IsPlaying();
}

engine::Object& PopUpMessage::Button(std::string_view name) const {
    return GetObject().Require("Box/Content").Require(name);
}

// The foot with the buttons keeps its shape; the top comes down to the text, and the whole stays centred.
void PopUpMessage::FitPanel() {
    engine::Object& content = GetObject().Require("Box/Content");
    const float textHeight = content.Require<engine::TextMesh>("Text").LocalBounds().height;
    // For text 1 high the top is -0.35 + 1 + 0.95 = 1.6. The panel is then 1.6 + 2.55 = 4.15 high,
    // with its middle at (1.6 - 2.55) / 2 = -0.475.
    const float top = kTextFoot + textHeight + kHeadroom;

    content.Require("Text").SetLocalPosition({0, kTextFoot + textHeight / 2, 0});
    content.Require("Crest").SetLocalPosition({0, top, 0});
    auto& panel = content.Require<engine::SpriteRenderer>("Panel");
    panel.SetSize({panel.GetSize().x, top - kPanelFoot});
    panel.GetObject().SetLocalPosition({0, (top + kPanelFoot) / 2, 0});
    // Moves the content against the middle of the panel. The middle is measured inside the
    // content, so it is scaled first: -0.475 at a scale of 2 needs a shift of 0.95.
    content.SetLocalPosition({0, -(top + kPanelFoot) / 2 * content.LocalScale().y, 0});
}

void PopUpMessage::LayOutButtons(const std::vector<std::string>& labels) {
    // Both may still be showing from an earlier box. The no button needs no such reset, since
    // every layout below places it.
    Button(kYesButton).SetActive(false);
    Button(kLeaveButton).SetActive(false);
    // The only button of a notice confirms it, and should not look like a refusal.
    SetSprite(Button(kNoButton), "", labels.size() > 1 ? "button_blue" : "button_green");
    if (labels.size() <= 1) {
        PlaceButton(kNoButton, 0, labels.empty() ? BTN_TEXT_SUBMIT : labels[0]);
    } else if (labels.size() == 2) {
        PlaceButton(kNoButton, -kPairX, labels[0]);
        PlaceButton(kYesButton, kPairX, labels[1]);
    } else {
        PlaceButton(kNoButton, -kTripleX, labels[0]);
        PlaceButton(kLeaveButton, 0, labels[1]);
        PlaceButton(kYesButton, kTripleX, labels[2]);
    }
}

void PopUpMessage::PlaceButton(std::string_view name, float x, const std::string& label) {
    engine::Object& button = Button(name);
    button.SetActive(true);
    button.SetLocalPosition({x, kButtonsY, 0});
    SetText(button, "Text", hub_.texts.Button(label));
}

// The label is taken by value because the routine lives on after the call that starts it, when a
// reference to the caller's temporary string would dangle.
engine::Routine PopUpMessage::CountDown(std::string label, int seconds) {
    // The 0 is shown for a second too, so a start of 3 shows 3, 2, 1, 0 and takes four seconds.
    for (; seconds >= 0; --seconds) {
        SetText(Button(kYesButton), "Text", fmt::format("{} ({})", label, seconds));
        co_await engine::WaitRealSeconds(1);
    }
    hub_.messages.Close();
    // ConfirmShowAd is given only the hub, so the type of advertisement is put there before the
    // call.
    hub_.adType = AdType::RewardedInterstitialAd;
    ConfirmShowAd(hub_);
    hub_.sceneState = State::NextGame;
}

}  // namespace game
