#pragma once

#include "engine/clips/animation.h"
#include "engine/scene/object.h"
#include "game/hub/screens.h"

namespace game {

/// The main menu. Its top bar stays over every page, while its logo and buttons make way for them.
class MenuManager final : public MenuScreen {
public:
    explicit MenuManager(GameManager& hub);

    void Initialization() override;
    void MenuAnimation() override;
    void SetVisible(bool visible) override { menu_Obj_->SetActive(visible); }

    void UpdateCurrency(bool isCoinAnimated, bool isDiamondAnimated) override;
    void UpdateText() override;
    void UpdateIcons() override;

    void ButtonIn() override;
    void ButtonOut() override;
    void MaskIn() override { menu_Anim_->Play("Menu_Mask_In"); }
    void MaskOut() override { menu_Anim_->Play("Menu_Mask_Out"); }
    void Idle() override { menu_Anim_->CrossFade("Menu_Idle"); }
    void Stop() override { menu_Anim_->Finish(); }
    bool IsPlaying(std::string_view clipName) const override;

private:
    void Awake() override;

    void AddRoutes();
    /// Puts the edge panels and the logo so far from their places.
    void PlacePanels(float edgeDistance, float logoDistance);
    /// Dims the hall and turns the corner button into the way home, or undoes both.
    void SetBehindPage(bool behind);
    void ShowCornerButton(bool pressed);
    void GetOfferCount();
    int ReadyChests() const;

    engine::Handle<engine::Object> menu_Obj_;
    engine::Handle<engine::Animation> menu_Anim_;
    float edgeDistance_ = 0;
    float logoDistance_ = 0;
    bool isBehindPage_ = false;
};

}  // namespace game
