#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace vintrel {

/// Separates the fields of a host answer. Except in friend rows, empty fields are dropped and the
/// later ones move forward, so a host leaves none empty.
inline constexpr char kFieldSeparator[] = "<sp>";
/// Separates the rows of a store answer.
inline constexpr char kRowSeparator[] = "<end>";
inline constexpr char kFriendSeparator[] = "<frsp>";

/// Where a host sends an answer: a method of a scene object, both by name.
struct HostReply {
    std::string object;
    std::string method;

    /// Calls the method with the text; nothing happens when the object is gone.
    void Send(engine::World& world, std::string text) const;
};

/// The platform services that the client cannot reach itself.
///
/// Every call is made on the main thread and must not block. A call that takes a `HostReply` is
/// answered on a later frame, on the main thread, and exactly once unless said otherwise.
/// A host outlives the engine's shutdown.
class Host {
public:
    virtual ~Host() = default;

    // Application and device

    /// Whether the backend can be reached. The first login depends on it: a known player boots
    /// offline when it is false, but fails with a connection error when it is wrongly true.
    virtual bool HasNetwork() = 0;
    /// Part of the backend's address, and sent with every request.
    virtual int GetVersionCode() = 0;
    virtual std::string GetVersionName() = 0;
    virtual std::string GetPackageName() = 0;
    virtual std::string GetAppName() = 0;
    /// The device id. It is sent with every request and logged, so it is never the sign-in id.
    virtual std::string GetIMEI() = 0;
    virtual bool IsAppInstalled(const std::string& applicationId) = 0;
    /// Opens an address outside the game, which may quit right afterwards. A store page comes as
    /// "market://details?id=" and an application id.
    virtual void OpenAddress(const std::string& address) = 0;

    // Settings

    virtual void SetDebug(bool on) = 0;
    virtual void SetRemoteDebug(bool on) = 0;
    /// "zh_tw" or "en_us".
    virtual void SetUsingLanguage(const std::string& language) = 0;
    /// The backend's user number in decimal, whenever it changes.
    virtual void SetUID(const std::string& uid) = 0;

    // Platform game service

    /// Answers one of the two: `success` with "id,name,picture address" (the address may be empty,
    /// no field holds a comma, and the id is a secret), or `failure` with any text.
    virtual void LoginGPGS(const HostReply& success, const HostReply& failure) = 0;
    virtual void LogoutGPGS() = 0;
    virtual bool IsLoginGPGS() = 0;
    virtual void GPGSReportProgress(const std::string& achievementId) = 0;
    virtual void GPGSReportScore(const std::string& leaderboardId, double score) = 0;
    /// Answers rows "id<sp>name<sp>picture address" joined by "<frsp>"; "" for no friends.
    virtual void QueryGPGSFriends(const HostReply& reply) = 0;
    /// Answers "id,name,picture address" for each user it knows, all joined by ","; "" for none.
    virtual void QueryGooglePlusGuests(const std::vector<std::string>& ids, const HostReply& reply) = 0;

    // Store. A field written "-" is not read, but must not be empty.

    /// Answers rows "product id<sp>-<sp>price text" joined by "<end>".
    virtual void QueryIAB(const HostReply& reply, const std::vector<std::string>& productIds) = 0;
    /// Answers "true<sp>-<sp>product id", with "false" first when cancelled or failed.
    virtual void IABPurchase(const HostReply& reply, const std::string& productId) = 0;
    /// Answers rows "product id<sp>true or false (active)<sp>seconds left" joined by "<end>".
    virtual void QuerySubscriptionStatus(const HostReply& reply,
                                         const std::vector<std::string>& productIds) = 0;
    /// Answers "true<sp>seconds<sp>-<sp>product id", with "false" first when cancelled or failed.
    virtual void Subscribe(const HostReply& reply, const std::string& productId) = 0;

    // Advertisements. An empty placement is the default one.

    virtual bool HasRewardedAd(const std::string& placement) = 0;
    virtual bool HasRewardedInterstitialAd(const std::string& placement) = 0;
    virtual bool HasInterstitialAd(const std::string& placement) = 0;
    /// Both answer, with any text, only when watched to the end. Every answer pays.
    virtual void ShowRewardedAd(const std::string& placement, const HostReply& reward) = 0;
    virtual void ShowRewardedInterstitialAd(const std::string& placement, const HostReply& reward) = 0;
    virtual void ShowInterstitialAd(const std::string& placement) = 0;
    /// The generic advertisement, which has no reward.
    virtual void ShowAd() = 0;
    /// Answers `loaded` or `failed`, and `closed` after a later DisplayInterstitial; with any text.
    virtual void LoadInterstitialAd(const std::string& publisherId, const HostReply& loaded,
                                    const HostReply& failed, const HostReply& closed) = 0;
    virtual void DisplayInterstitial() = 0;

    // Offers and pushed messages

    /// Called once at start-up. From then on `reward` takes the diamonds, in decimal, of each offer
    /// completed on the wall or through a lobby message, and `debugSwitch` takes "true" or "false".
    /// The hash key is a secret.
    virtual void InitOfferWall(const std::string& appKey, const std::string& hashKey, const HostReply& reward,
                               const HostReply& debugSwitch) = 0;
    virtual void ShowOfferWall() = 0;
    virtual int GetOfferCount() = 0;
    /// Answers "" for no message, else "text<sp>label<sp>label<sp>marker". The marker
    /// "purchaseDiscount" makes the game show its own store offer in place of the text.
    virtual void GetLobbyPopupMessage(const HostReply& reply, bool hasPlayed) = 0;
    /// The same text at once.
    virtual std::string GetLobbyPopupMessage(bool hasPlayed) = 0;
    /// The player accepted the lobby message.
    virtual void ConfirmLobbyPopupMessage() = 0;
    /// "" for no alert, else fields of which the game shows the first.
    virtual std::string GetInGameAlertMessage() = 0;

    // Notifications

    /// Replaces the one of the same id. A repeat interval of 0 means once.
    virtual void RegisterNotification(const std::string& id, const std::string& iconName,
                                      const std::string& title, const std::string& message, int delaySeconds,
                                      int repeatSeconds) = 0;
    virtual void CancelNotification(const std::string& id) = 0;
    /// The numbered family of notifications; a caller that gives no number uses 0.
    virtual void ScheduleNotification(int id, int iconId, const std::string& title,
                                      const std::string& subject, std::int64_t delaySeconds) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void ToastMessage(const std::string& message, bool longDuration) = 0;

    // Reports and sharing

    /// Receives every debug line of the client, several for each request and save.
    virtual void AddLog(const std::string& tag, const std::string& text) = 0;
    virtual void LogEvent(const std::string& name, const std::string& value) = 0;
    virtual void ReportCrash(const std::string& condition, const std::string& stackTrace) = 0;
    virtual void CurrencyUpdate(const std::string& coins) = 0;
    virtual void WinRateUpdate(const std::string& percentage) = 0;
    virtual void CompleteZone(int zone, double score) = 0;
    /// Opens a support contact that quotes the player's name and balances.
    virtual void Support(const std::string& name, const std::string& coin, const std::string& gem) = 0;
    /// `picturePath` is "" or a PNG file that the next share overwrites.
    virtual void Share(const std::string& title, const std::string& message,
                       const std::string& picturePath) = 0;
};

}  // namespace vintrel
