#pragma once

#include "game/lobby/frame/lobby_page.h"
#include "game/lobby/guide/rules_page.h"

namespace game {

/// The guide: a front page, the rules, and the ways to earn coins and diamonds.
class DailyManager final : public LobbyPage<> {
public:
    explicit DailyManager(GameManager& hub);

    void Initialization() override;
    void UpdateInformation() override;
    void Transition() override;
    ScrollList* CurrentList() override;

private:
    void Awake() override;

    void ChangePage(std::string_view name, std::string clipStem);
    void LeaveRules();

    Page page_ = Page::MainDaily;
    RulesPage rules_;
    ScrollList coinList_;
    ScrollList diamondList_;
};

}  // namespace game
