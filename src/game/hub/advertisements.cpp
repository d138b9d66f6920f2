/*
 * Shows advertisements and the offer wall, and credits what they earn. A rewarded advertisement
 * pays through a handler added to the backend's `AdRewardEvent`, while the offer wall answers by
 * name through `OnMissionWallBack`. The welcome offer is a routine that keeps looking for a
 * suitable moment in the menu and records in the save that it was made.
 */
#include "game/hub/advertisements.h"

#include "game/hub/game_manager.h"
#include "game/hub/screens.h"
#include "game/hub/wallet.h"
#include "record/amount_text.h"
#include "record/currencies.h"
#include "vintrel/vintrel.h"

namespace game {
namespace {

void ApplyAdReward(GameManager& hub) {
    const double score = hub.screens.gameOver->PlayerScore();
    // A win of 500 pays 1000, a loss of 300 pays 150, and a score of 0 pays nothing.
    CoinUpdate(hub, score > 0 ? 2 * score : -score / 2, Save::Yes);
    hub.screens.table->UpdatePlayerCurrency();
    hub.screens.gameOver->UpdatePlayerCoin();
}

void ApplyWelcomeReward(GameManager& hub) {
    SetCurrency(hub, hub.gameSave.Currency + record::kStartingCoins);
    hub.screens.menu->UpdateCurrency(true, false);
    hub.SaveGame();
}

void ShowWelcomeAd(GameManager& hub) {
    vintrel::Vintrel& backend = hub.Backend();
    if (backend.HasRewardedAd()) {
        backend.ShowRewardedAd();
    } else if (backend.HasRewardedInterstitialAd()) {
        backend.ShowRewardedInterstitialAd();
    }
    // Added after the show call for the same reason as in `ConfirmShowAd`: showing would drop it.
    backend.AdRewardEvent.Add([&hub] { ApplyWelcomeReward(hub); });
}

// All of this must hold at the same moment. An advertisement that is not ready only postpones the
// offer, since the routine asks again a second later.
bool CanMakeWelcomeOffer(GameManager& hub) {
    vintrel::Vintrel& backend = hub.Backend();
    return hub.IsAt(CurrentScene::Menu, State::Listening) && !hub.messages.Showing() &&
           hub.gameSave.gameHistory.front().empty() &&
           (backend.HasRewardedAd() || backend.HasRewardedInterstitialAd());
}

Message WelcomeOffer(bool inChinese) {
    if (inChinese) {
        return {.text =
                    "歡迎來到遊戲！您已獲得30,000金幣開始您的冒險。只需觀看一個短廣告，"
                    "即可將起始資金翻倍至60,000金幣！請記住，這個獨家優惠只有一次。不要讓它溜走！",
                .buttons = {"不要", "翻倍"},
                .kind = BoxKind::WelcomeOffer};
    }
    return {.text = "Welcome! Start with 30,000 coins. Watch an ad to double them! Limited time. Act now! ",
            .buttons = {BTN_TEXT_NO, "Double"},
            .kind = BoxKind::WelcomeOffer};
}

}  // namespace

void ConfirmShowAd(GameManager& hub) {
    vintrel::Vintrel& backend = hub.Backend();
    if (hub.adType == AdType::RewardedInterstitialAd) {
        backend.ShowRewardedInterstitialAd(kGameEndRewardedPlacement);
    } else if (backend.HasRewardedAd(kGameEndRewardedPlacement)) {
        backend.ShowRewardedAd(kGameEndRewardedPlacement);
    }
    // Showing an advertisement drops every subscriber, so this must come after.
    backend.AdRewardEvent.Add([&hub] { ApplyAdReward(hub); });
}

void ShowAd(GameManager& hub) {
    if (hub.gameSave.removeAds == 0) hub.Backend().ShowAd();
}

engine::Routine WelcomeDoubleCoinOffer(GameManager& hub) {
    while (!hub.gameSave.HasAskDoubleCoin && hub.currentScene == CurrentScene::Menu) {
        co_await engine::WaitSeconds(1);
        // The flag and the screen may have changed during the wait, so both are looked at again.
        // `continue` goes back to the loop's condition, which ends the routine once the menu is
        // left.
        if (hub.gameSave.HasAskDoubleCoin || !CanMakeWelcomeOffer(hub)) continue;

        hub.messages.Interrupt(WelcomeOffer(hub.IsChinese()), [&hub](Answer answer) {
            if (answer == Answer::Yes) ShowWelcomeAd(hub);
        });
        // The offer counts as made once its box is requested, whatever the answer, so a player who
        // declines is not asked again.
        hub.gameSave.HasAskDoubleCoin = true;
        hub.SaveGame();
    }
}

void OpenOfferWall(GameManager& hub) {
    // Starts the total that `OnMissionWallBack` shows afresh for this visit to the wall.
    hub.universalRewards = 0;
    hub.Backend().ShowOfferWall(hub.gameManager_Obj, "OnMissionWallBack");
}

void AcceptHostOffer(GameManager& hub) {
    hub.universalRewards = 0;
    hub.Backend().ConfirmLobbyPopupMessage(hub.gameManager_Obj, "OnMissionWallBack");
}

// May be called several times for one visit. Answers of 20 and then 30 credit 20 and 30, but the
// second notice says 50, the total so far. Zero and negative amounts change nothing.
void OnMissionWallBack(GameManager& hub, int diamonds) {
    if (diamonds <= 0) return;

    hub.universalRewards = record::AddSaturating(hub.universalRewards, diamonds);
    DiamondUpdate(hub, diamonds, Save::Yes);
    hub.messages.Notify(Fill(hub.texts.Message("TEXT_NOTICE_REWARD_DIAMOND"), "%",
                             record::GroupedNumber(hub.universalRewards)));
    if (hub.currentScene == CurrentScene::GameOver) hub.screens.gameOver->HideGem();
}

}  // namespace game
