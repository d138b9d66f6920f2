#pragma once

#include <memory>
#include <string>

#include "host/config.h"
#include "host/outbox.h"
#include "vintrel/host.h"

namespace host {

struct HostSetup {
    Config config;
    /// The shared backend that is watched for HasNetwork; empty for the server inside the game.
    std::string backendUrl;
    /// Signs the test store's receipts.
    std::string hashKey;
};

/// The desktop's stand-in for a phone's native host, which docs/host.md describes. It only passes each call
/// to the service that it belongs to. Destroy it after the engine's shutdown.
class DesktopHost final : public vintrel::Host {
public:
    using HostReply = vintrel::HostReply;

    DesktopHost(engine::Engine& engine, HostSetup setup);
    ~DesktopHost() override;

    void SetConduct(const Conduct& conduct);
    /// The settings store had lost who this installation is, and the ids' own file gave it back.
    bool FoundIdentityAgain() const;
    /// Who this installation is had been lost with both its copies, or was never made before.
    bool IdentityMadeAnew() const;
    /// Both copies of who this installation is were found lost.
    bool IdentityLost() const;
    /// The settings store said that this was another installation, and the ids' own file was believed.
    bool IdentityOfAnotherStore() const;
    /// Writes this installation's ids into the store in the place of another's, once that one's record
    /// is kept aside.
    void StoreIdentity();
    /// The secret by which this installation signs in.
    const std::string& PlayerId() const;
    /// Whether one of its panels is on screen or about to be.
    bool ShowsPanel() const;

    bool HasNetwork() override;
    int GetVersionCode() override;
    std::string GetVersionName() override;
    std::string GetPackageName() override;
    std::string GetAppName() override;
    std::string GetIMEI() override;
    bool IsAppInstalled(const std::string& applicationId) override;
    void OpenAddress(const std::string& address) override;

    void SetDebug(bool on) override;
    void SetRemoteDebug(bool on) override;
    void SetUsingLanguage(const std::string& language) override;
    void SetUID(const std::string& uid) override;

    void LoginGPGS(const HostReply& success, const HostReply& failure) override;
    void LogoutGPGS() override;
    bool IsLoginGPGS() override;
    void GPGSReportProgress(const std::string& achievementId) override;
    void GPGSReportScore(const std::string& leaderboardId, double score) override;
    void QueryGPGSFriends(const HostReply& reply) override;
    void QueryGooglePlusGuests(const std::vector<std::string>& ids, const HostReply& reply) override;

    void QueryIAB(const HostReply& reply, const std::vector<std::string>& productIds) override;
    void IABPurchase(const HostReply& reply, const std::string& productId) override;
    void QuerySubscriptionStatus(const HostReply& reply, const std::vector<std::string>& productIds) override;
    void Subscribe(const HostReply& reply, const std::string& productId) override;

    bool HasRewardedAd(const std::string& placement) override;
    bool HasRewardedInterstitialAd(const std::string& placement) override;
    bool HasInterstitialAd(const std::string& placement) override;
    void ShowRewardedAd(const std::string& placement, const HostReply& reward) override;
    void ShowRewardedInterstitialAd(const std::string& placement, const HostReply& reward) override;
    void ShowInterstitialAd(const std::string& placement) override;
    void ShowAd() override;
    void LoadInterstitialAd(const std::string& publisherId, const HostReply& loaded, const HostReply& failed,
                            const HostReply& closed) override;
    void DisplayInterstitial() override;

    void InitOfferWall(const std::string& appKey, const std::string& hashKey, const HostReply& reward,
                       const HostReply& debugSwitch) override;
    void ShowOfferWall() override;
    int GetOfferCount() override;
    void GetLobbyPopupMessage(const HostReply& reply, bool hasPlayed) override;
    std::string GetLobbyPopupMessage(bool hasPlayed) override;
    void ConfirmLobbyPopupMessage() override;
    std::string GetInGameAlertMessage() override;

    void RegisterNotification(const std::string& id, const std::string& iconName, const std::string& title,
                              const std::string& message, int delaySeconds, int repeatSeconds) override;
    void CancelNotification(const std::string& id) override;
    void ScheduleNotification(int id, int iconId, const std::string& title, const std::string& subject,
                              std::int64_t delaySeconds) override;
    void CancelNotification(int id) override;
    void ToastMessage(const std::string& message, bool longDuration) override;

    void AddLog(const std::string& tag, const std::string& text) override;
    void LogEvent(const std::string& name, const std::string& value) override;
    void ReportCrash(const std::string& condition, const std::string& stackTrace) override;
    void CurrencyUpdate(const std::string& coins) override;
    void WinRateUpdate(const std::string& percentage) override;
    void CompleteZone(int zone, double score) override;
    void Support(const std::string& name, const std::string& coin, const std::string& gem) override;
    void Share(const std::string& title, const std::string& message, const std::string& picturePath) override;

private:
    struct Services;

    std::unique_ptr<Services> services_;
};

}  // namespace host
