#pragma once

#include <optional>

#include "game/lobby/frame/lobby_page.h"

namespace game {

/// The board of seven days. The backend keeps the streak; the board asks it to sign today, and pays.
class SignInManager final : public LobbyPage<> {
public:
    explicit SignInManager(GameManager& hub);

    void Initialization() override;
    void Close() override;

private:
    /// One of the two amounts is 0.
    struct Reward {
        int diamonds = 0;
        double coins = 0;

        double Amount() const { return diamonds + coins; }
    };

    void Awake() override;

    Reward RewardOf(int day) const;
    void DrawSlot(int day);
    void SignIn(int day);
    void OnSignInSuccess(bool isSuccess);
    void Credit(const Reward& reward);
    void Celebrate(const Reward& reward);
    void ReportRefusal();

    /// The coins of days 2 to 6, fixed when the board opens.
    double rewards_ = 0;
    /// What the request in flight will pay, wherever the player is by then.
    std::optional<Reward> requested_;
};

}  // namespace game
