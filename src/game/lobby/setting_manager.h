#pragma once

#include "game/lobby/frame/lobby_page.h"

namespace game {

/// The settings panel: a page in the lobby, and an overlay at the table.
class SettingManager final : public LobbyPage<> {
public:
    explicit SettingManager(GameManager& hub);

    void Initialization() override;
    void Close() override;

private:
    void Awake() override;

    bool IsAtTable() const;
    /// Shows the current values.
    void Reset();
    void ShowChoice(std::string_view button, const std::string& icon, const std::string& caption);
    void ShowLanguage(const std::string& code);

    /// Enters a button after whose action the panel is redrawn.
    void OnChange(const std::string& button, std::function<void()> change);
    void CycleMusic();
    void CycleEffects();
    void ChooseLanguage(const std::string& code);
    void CycleSpeed();
    void ContactSupport();
    void AskToLeave();
    void Exit();
};

}  // namespace game
