/*
 * Shows a button for each play on offer and slides the whole bar in or out. ButtonCheck places and
 * fades in the slots it needs, and ButtonReset fades out those still active. The slide runs
 * separately on the root's animation and follows a stored setting, so the bar can be put away
 * while its buttons keep changing. FinishClips brings both layers to rest at once.
 */
#include "game/table/combination_bar.h"

#include <algorithm>

#include "engine/clips/animation.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/storage/settings.h"
#include "game/hub/game_manager.h"
#include "game/table/cards.h"

namespace game {
namespace {

using engine::Animation;

constexpr const char* kHideBarKey = "HideBar";
constexpr float kSpacing = 2.05F;

}  // namespace

CombinationBar::CombinationBar(GameManager& hub, engine::Object& root, engine::Object& label)
    : hub_(hub), root_(root), row_(root.Require("Row")), label_(label) {}

// Each button sits in a slot of its own name, so that the slot's fade and the button's press never cut
// each other short.
void CombinationBar::ButtonCheck(std::span<const rules::HandKind> kinds) {
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        // Each kind must have a row in kCombinationButtons, because the search result is used
        // without a check for the end.
        const std::string name =
            std::ranges::find(kCombinationButtons, kinds[index], &CombinationButton::kind)->name;
        engine::Object& slot = row_.Require(name + "_Slot");
        // Centres the row on zero: three buttons land at -2.05, 0 and 2.05, two at -1.025 and
        // 1.025.
        slot.SetLocalPosition({kSpacing * CentredSlot(index, kinds.size()), 0, 0});
        slot.Require<engine::SpriteRenderer>(name).SetSprite(index % 2 == 0 ? "GameUI_Button_Light"
                                                                            : "GameUI_Button_Deep");
        slot.SetActive(true);
        slot.Require<Animation>().Play("Button_FadeIn");
        slot.Require<Animation>(name).Play("Button_Idle");
    }
}

void CombinationBar::ButtonReset() {
    for (engine::Object* slot : row_.Children()) {
        // Inactive slots are skipped, so no fade-out starts on a button that is not showing.
        if (slot->ActiveSelf()) slot->Require<Animation>().Play("Button_FadeOut");
    }
}

bool CombinationBar::IsPutAway() const {
    return hub_.GetEngine().GetSettings().GetBool(kHideBarKey);
}

void CombinationBar::Toggle() {
    // The setting must change first, since Slide and LanguageSetting both read it back through
    // IsPutAway.
    hub_.GetEngine().GetSettings().SetBool(kHideBarKey, !IsPutAway());
    Slide();
    LanguageSetting();
}

void CombinationBar::Slide() {
    root_.Require<Animation>().Play(IsPutAway() ? "Buttons_Hide" : "Buttons_Show");
}

void CombinationBar::FinishClips() {
    // Restarts the slide from the stored choice before finishing it, so the bar ends in the right
    // place whatever clip was running.
    Slide();
    root_.Require<Animation>().Finish();
    for (engine::Object* slot : row_.Children()) slot->Require<Animation>().Finish();
}

void CombinationBar::LanguageSetting() {
    label_.Require<engine::TextMesh>().SetText(hub_.texts.Other(IsPutAway() ? "BarOff" : "BarOn"));
}

}  // namespace game
