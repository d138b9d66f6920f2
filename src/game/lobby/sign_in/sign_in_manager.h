#pragma once

#include <cstdint>
#include <optional>

#include "game/hub/grants.h"
#include "game/lobby/frame/lobby_page.h"
#include "game/lobby/sign_in/sign_in_reward.h"

namespace game {

/// The board of seven days. The backend keeps the streak; the board asks it to sign today, and pays.
class SignInManager final : public LobbyPage<> {
public:
    explicit SignInManager(GameManager& hub);

    void Initialization() override;
    void Close() override;
    void UpdateInformation() override;

private:
    using Reward = SignInReward;

    /// A sign-in on its way: its expectation, and the coins of days 2 to 6 when it went.
    struct Request {
        NoteKey note;
        double dayCoins = 0;
    };

    void Awake() override;

    Reward RewardOf(int day) const;
    void Draw();
    void DrawSlot(int day);
    void SignIn(int day);
    void OnSignInSuccess(bool isSuccess);
    void OnDayTurned(bool isSuccess);
    void Credit(const Reward& reward);
    void Celebrate(const Reward& reward);
    void ReportRefusal();

    /// The coins of days 2 to 6, fixed when the board opens.
    double rewards_ = 0;
    /// The request in flight, which pays wherever the player is by then.
    std::optional<Request> requested_;
    /// The local midnight that began the day that the board shows; when another day begins, the board
    /// asks again which day of the cycle is open.
    std::int64_t shownDay_ = 0;
    bool askingDay_ = false;
    /// The day tapped while the board asked which day is open: its answer may come after a sign-in's and
    /// undo it, so the tap is made once the answer has come, if the board still offers that day.
    std::optional<int> tapped_;
};

}  // namespace game
