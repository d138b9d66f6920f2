/*
 * Runs the main menu: its entry, the player and balances in the top bar, the badges, and the
 * change between the open hall and a page lying over it. Initialization moves the panels out of
 * place, and each call of MenuAnimation draws them nearer until the logo arrives and the scene
 * state moves on to the sign-in query. ButtonIn and ButtonOut both pass through SetBehindPage,
 * whose flag also decides which picture the corner button wears.
 */
#include "game/lobby/menu/menu_manager.h"

#include <algorithm>

#include "engine/graphics/sprite_renderer.h"
#include "game/hub/advertisements.h"
#include "game/hub/game_manager.h"
#include "game/hub/new_day.h"
#include "game/hub/wallet.h"
#include "game/lobby/frame/widgets.h"
#include "game/lobby/menu/top_bar.h"
#include "record/currencies.h"
#include "vintrel/vintrel.h"
#include "vintrel/vintrel_gamble.h"

namespace game {
namespace {

constexpr float kEdgeDistance = 3;
constexpr float kLogoDistance = 1.5F;
constexpr float kEdgeRate = 4;
constexpr float kLogoRate = 3;

/// Easing never arrives, so a panel aims a little past its place and stops on reaching it.
float Approach(float distance, float share) {
    constexpr float kOvershoot = 0.1F;
    // From 1.5 with a share of 0.05 the result is 1.5 + (-0.1 - 1.5) * 0.05 = 1.42. Once it would
    // drop below 0 it is cut to exactly 0, which is what MenuAnimation waits for.
    return std::max(engine::Lerp(distance, -kOvershoot, share), 0.0F);
}

}  // namespace

MenuManager::MenuManager(GameManager& hub) : MenuScreen(hub) {
    hub.menu_Manager = this;
}

void MenuManager::Awake() {
    menu_Obj_ = GetObject().Require("Hall");
    menu_Anim_ = GetObject().Require<engine::Animation>();
    hub_.profileSprite =
        menu_Obj_->Require<engine::SpriteRenderer>("Personal_Anchor/btn_menuPersonal_Personal/Profile");
    AddRoutes();
}

void MenuManager::AddRoutes() {
    hub_.routes.SetLook("btn_menuPersonal_Home",
                        {.press = [this](engine::Object&) { ShowCornerButton(true); },
                         .leave = [this](engine::Object&) { ShowCornerButton(false); }});
    hub_.routes.OnYes(CurrentScene::Menu, kAnyKind, [this](const Message&) { OpenOfferWall(hub_); });
}

void MenuManager::Initialization() {
    PlacePanels(kEdgeDistance, kLogoDistance);
    SetVisible(true);
    hub_.screens.quests->Reset();
    UpdateCurrency(false, false);
    UpdateText();
    UpdateIcons();
}

void MenuManager::MenuAnimation() {
    // The logo alone decides when the entry is over, so the edge panels are then put in place
    // outright, whether or not they got there by themselves.
    if (logoDistance_ <= 0) {
        PlacePanels(0, 0);
        hub_.sceneState = State::QuerySignIn;
        return;
    }
    const float seconds = GetEngine().DeltaTime();
    PlacePanels(Approach(edgeDistance_, kEdgeRate * seconds), Approach(logoDistance_, kLogoRate * seconds));
}

void MenuManager::PlacePanels(float edgeDistance, float logoDistance) {
    edgeDistance_ = edgeDistance;
    logoDistance_ = logoDistance;
    menu_Obj_->Require("Personal_Anchor").SetOffset({0, edgeDistance, 0});
    menu_Obj_->Require("Currency_Anchor").SetOffset({0, edgeDistance, 0});
    menu_Obj_->Require("Buttons").SetOffset({0, -edgeDistance, 0});
    engine::Object& logo = menu_Obj_->Require("Logo");
    logo.SetOffset({0, logoDistance, 0});
    // The logo fades in as it comes: alpha is 0 at the full distance of 1.5, a half at 0.75 and 1
    // in place.
    logo.SetAlpha(1 - logoDistance / kLogoDistance);
}

void MenuManager::UpdateCurrency(bool isCoinAnimated, bool isDiamondAnimated) {
    record::GameSave& save = hub_.gameSave;
    // The limit is applied to the save itself and not just to the text, so this call can change
    // the player's coins. It comes first so that the plate and CurrencyUpdate both work from the
    // limited amount.
    save.Currency = record::NumberLimit(save.Currency);
    ShowBalance(menu_Obj_->Require("Currency_Anchor/btn_menuCurrency_Coin"), save.Currency, isCoinAnimated);
    ShowBalance(menu_Obj_->Require("Currency_Anchor/btn_menuCurrency_Diamond"), save.Diamond,
                isDiamondAnimated);
    CurrencyUpdate(hub_);
}

void MenuManager::UpdateText() {
    ShowPlayer(hub_, menu_Obj_->Require("Personal_Anchor"));
}

void MenuManager::UpdateIcons() {
    // Comes before the badges so that any change a new day makes to the counts is already in them.
    TurnDay(hub_);
    SetBadge(menu_Obj_->Require("Buttons/Dock/btn_menu_QuestPage/Badge"), hub_.rewardCounts);
    SetBadge(menu_Obj_->Require("Buttons/Dock/btn_menu_ChestPage/Badge"), ReadyChests());
}

// Gives 0, 1 or 2. The second chest counts only for a VIP, even if its cooldown has run out.
int MenuManager::ReadyChests() const {
    const bool normal = hub_.Gamble().TreasureCooldown() <= 0;
    const bool vip = hub_.isVIP && hub_.Gamble().TreasureCooldownVIP() <= 0;
    return static_cast<int>(normal) + static_cast<int>(vip);
}

void MenuManager::GetOfferCount() {
    engine::Object& tip = menu_Obj_->Require("Centre/Row/btn_menu_More/Badge");
    tip.SetActive(hub_.Backend().GetOfferCount() > 0);
    // The badge says that there are offers, not how many.
    SetText(tip, "Number", "!");
}

void MenuManager::ButtonIn() {
    GetOfferCount();
    SetBehindPage(false);
    menu_Anim_->Play("Menu_Button_In");
}

void MenuManager::ButtonOut() {
    SetBehindPage(true);
    menu_Anim_->Play("Menu_Button_Out");
}

void MenuManager::SetBehindPage(bool behind) {
    // A repeated call for the same state must not play the shading clip again.
    if (behind == isBehindPage_) return;
    // Has to be set before ShowCornerButton, which reads it to choose the picture.
    isBehindPage_ = behind;
    ShowCornerButton(false);
    menu_Obj_->Require<engine::Animation>("Mask_Hall").Play(behind ? "Shade_In" : "Shade_Out");
}

void MenuManager::ShowCornerButton(bool pressed) {
    const std::string sprite = isBehindPage_ ? "btn_home" : "btn_setting";
    SetSprite(*menu_Obj_, "Currency_Anchor/btn_menuPersonal_Home", pressed ? sprite + "_press" : sprite);
}

bool MenuManager::IsPlaying(std::string_view clipName) const {
    // An empty name asks whether any clip is playing at all.
    return clipName.empty() ? menu_Anim_->IsPlaying() : menu_Anim_->IsPlaying(clipName);
}

}  // namespace game
