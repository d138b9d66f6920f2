/*
 * Serves the game's calls to its host on a desktop by handing them to services that share one
 * Desk. A root object that survives scene loads carries a HostStep, whose update gives panels,
 * reachability, reminders, toasts and the outbox their turn in each frame. Answers put into the
 * outbox reach the game in a later frame, not inside the call that asked for them. Events such as
 * scores, achievements and crashes end as lines in the journal. The services live together in one
 * private struct, whose lifetime bounds the callbacks that HostStep uses.
 */
#include "host/desktop_host.h"

#include <functional>
#include <limits>

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/scene/camera.h"
#include "engine/scene/component_types.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "host/services/advertisements.h"
#include "host/services/identity.h"
#include "host/services/offers.h"
#include "host/services/outside.h"
#include "host/services/reachability.h"
#include "host/services/reminders.h"
#include "host/services/test_store.h"

namespace host {
namespace {

using std::string;

constexpr int kVersionCode = POMQUILL_VERSION_CODE;
constexpr const char* kVersionName = POMQUILL_VERSION;
constexpr const char* kPackageName = "pomquill";
constexpr const char* kAppName = "Pomquill";

// Both callbacks capture the Services that holds them, so a Step is valid no longer than that
// object.
struct Step {
    std::function<void(float seconds)> frame;
    std::function<void()> quit;
};

/// Gives the host its turn in each frame, and a last one before the client sends its last upload.
class HostStep final : public engine::Component {
public:
    explicit HostStep(const Step& step) : step_(step) {}

private:
    // Unscaled time keeps panels and toasts moving when the game slows or stops its own clock.
    void Update() override { step_.frame(GetEngine().Time().unscaledDelta); }
    void OnQuit() override { step_.quit(); }

    // Refers to a member of Services, which is why that struct destroys the root object before its
    // members go.
    const Step& step_;
};

/// The object that carries the host's panels through every scene, and whose turn comes before the game's.
engine::Object& MakeRoot(engine::Engine& engine, const Step& step) {
    // Registration comes before the scene is instantiated, because the scene can only get its
    // HostStep by this name.
    engine.GetComponentTypes().Register<HostStep>("HostStep", step);
    // The lowest possible order, because PanelQueue has to consume touches before a game component
    // reads them.
    engine.GetComponentTypes().SetOrder("HostStep", std::numeric_limits<int>::min());
    engine::Object& root = engine.GetScenes().Instantiate("host/root");
    engine.GetWorld().KeepAcrossLoads(root);
    const float scale = engine.GetCamera().StageScale();
    root.SetLocalScale({scale, scale, 1});
    return root;
}

// Turns 7 into "#7", so that a numbered reminder and one with the text id "7" have different keys.
string NumberedId(int id) {
    return fmt::format("#{}", id);
}

}  // namespace

// Members are built in the order of their declaration, and later ones lean on earlier ones: root
// needs step, the desk's panels and toasts need root, and most services need desk. Reordering them
// would let a constructor use a member that does not exist yet.
struct DesktopHost::Services {
    // The lambdas keep a pointer to this object, so it must stay at one address. They touch desk
    // only when called, so they may be made before it.
    Step step{[this](float seconds) { Update(seconds); }, [this] { desk.outbox.SettlePayments(); }};
    engine::Handle<engine::Object> root;
    Desk desk;
    Identity identity{desk};
    Advertisements advertisements{desk};
    Offers offers{desk};
    Reminders reminders{desk};
    TestStore store;
    Reachability backend;

    // Each move takes a different member of setup, so the hash key and the backend's address are
    // still intact after the configuration has gone into desk.
    Services(engine::Engine& engine, HostSetup setup)
        : root(MakeRoot(engine, step)),
          desk{engine,
               std::move(setup.config),
               Words(engine.GetResources()),
               Journal(engine.GetFolders().data / "host.log", engine.GetLog()),
               Outbox(engine),
               PanelQueue(*root),
               Toasts(*root)},
          store(desk, std::move(setup.hashKey)),
          backend(engine.GetWeb(), std::move(setup.backendUrl)) {}

    ~Services() {
        // The world may have destroyed the root already, in which case the handle is empty.
        // Otherwise it goes now, while step and desk still exist, because its HostStep refers to
        // step. The engine object must therefore still be alive here.
        if (root) desk.engine.GetWorld().DestroyImmediate(*root);
    }

    // An answer that a panel posts during this turn is not sent at the end of it, because the
    // outbox passes on only what an earlier frame posted.
    void Update(float seconds) {
        desk.panels.Update(seconds);
        backend.Update(seconds);
        reminders.Update();
        desk.toasts.Update(seconds);
        desk.outbox.Update();
    }
};

DesktopHost::DesktopHost(engine::Engine& engine, HostSetup setup)
    : services_(std::make_unique<Services>(engine, std::move(setup))) {}

// Defined here because the unique_ptr can delete Services only where that type is complete.
DesktopHost::~DesktopHost() = default;

// Replaces the conduct as a whole. Answers already waiting keep their due time: one posted with 3
// seconds of lateness still waits them out after lateSeconds returns to 0.
void DesktopHost::SetConduct(const Conduct& conduct) {
    services_->desk.outbox.conduct = conduct;
}

bool DesktopHost::ShowsPanel() const {
    return services_->desk.panels.Busy();
}

// The conduct can only take the network away: with offline set the answer is false even while the
// backend is reachable.
bool DesktopHost::HasNetwork() {
    return services_->backend.Reachable() && !services_->desk.outbox.conduct.offline;
}

int DesktopHost::GetVersionCode() {
    return kVersionCode;
}

string DesktopHost::GetVersionName() {
    return kVersionName;
}

string DesktopHost::GetPackageName() {
    return kPackageName;
}

string DesktopHost::GetAppName() {
    return kAppName;
}

string DesktopHost::GetIMEI() {
    return services_->identity.DeviceId();
}

// No other application is looked for, so any id but this game's own package name gives false.
bool DesktopHost::IsAppInstalled(const string& applicationId) {
    return applicationId == kPackageName;
}

void DesktopHost::OpenAddress(const string& address) {
    OpenOutside(services_->desk, address);
}

// Only notes the switch in the journal; no service changes its behaviour.
void DesktopHost::SetDebug(bool on) {
    services_->desk.journal.Write("debug", on ? "on" : "off");
}

void DesktopHost::SetRemoteDebug(bool on) {
    services_->desk.journal.Write("remote debug", on ? "on" : "off");
}

// The match is exact: "zh_tw" turns Chinese on, and any other code, even "zh_cn" or "ZH_TW", turns
// it off.
void DesktopHost::SetUsingLanguage(const string& language) {
    services_->desk.words.UseChinese(language == "zh_tw");
}

void DesktopHost::SetUID(const string& uid) {
    services_->desk.journal.Write("user", uid);
}

void DesktopHost::LoginGPGS(const HostReply& success, const HostReply& failure) {
    services_->identity.SignIn(success, failure);
}

void DesktopHost::LogoutGPGS() {
    services_->identity.SignOut();
}

bool DesktopHost::FoundIdentityAgain() const {
    return services_->identity.FoundAgain();
}

bool DesktopHost::IdentityOfAnotherStore() const {
    return services_->identity.OfAnotherStore();
}

void DesktopHost::StoreIdentity() {
    services_->identity.StoreIds();
}

bool DesktopHost::IdentityMadeAnew() const {
    return services_->identity.MadeAnew();
}

bool DesktopHost::IdentityLost() const {
    return services_->identity.Lost();
}

const string& DesktopHost::PlayerId() const {
    return services_->identity.PlayerId();
}

bool DesktopHost::IsLoginGPGS() {
    return services_->identity.SignedIn();
}

void DesktopHost::GPGSReportProgress(const string& achievementId) {
    services_->desk.journal.Write("achievement", achievementId);
}

void DesktopHost::GPGSReportScore(const string& leaderboardId, double score) {
    services_->desk.journal.Write("score", fmt::format("{} {}", leaderboardId, score));
}

// There is no list of friends to give, so the answer is an empty text. It still goes through the
// outbox, and so obeys the conduct's lateness and silence.
void DesktopHost::QueryGPGSFriends(const HostReply& reply) {
    services_->desk.outbox.Post(reply);
}

void DesktopHost::QueryGooglePlusGuests(const std::vector<string>& /*ids*/, const HostReply& reply) {
    services_->desk.outbox.Post(reply);
}

void DesktopHost::QueryIAB(const HostReply& reply, const std::vector<string>& productIds) {
    services_->store.QueryPrices(reply, productIds);
}

void DesktopHost::IABPurchase(const HostReply& reply, const string& productId) {
    services_->store.Purchase(reply, productId);
}

void DesktopHost::QuerySubscriptionStatus(const HostReply& reply, const std::vector<string>& productIds) {
    services_->store.QuerySubscriptions(reply, productIds);
}

void DesktopHost::Subscribe(const HostReply& reply, const string& productId) {
    services_->store.Subscribe(reply, productId);
}

// An advertisement is on offer whatever the placement, the configuration or the conduct says.
bool DesktopHost::HasRewardedAd(const string& /*placement*/) {
    return true;
}

bool DesktopHost::HasRewardedInterstitialAd(const string& /*placement*/) {
    return services_->desk.config.rewardedInterstitials;
}

bool DesktopHost::HasInterstitialAd(const string& /*placement*/) {
    return services_->desk.config.interstitials;
}

void DesktopHost::ShowRewardedAd(const string& /*placement*/, const HostReply& reward) {
    services_->advertisements.ShowRewarded(reward);
}

// When the configuration turns these off, the call does nothing and the reward gets no answer.
void DesktopHost::ShowRewardedInterstitialAd(const string& placement, const HostReply& reward) {
    if (HasRewardedInterstitialAd(placement)) services_->advertisements.ShowRewarded(reward);
}

void DesktopHost::ShowInterstitialAd(const string& /*placement*/) {
    services_->advertisements.ShowInterstitial();
}

void DesktopHost::ShowAd() {
    services_->advertisements.ShowInterstitial();
}

// All three replies are handed over here, because DisplayInterstitial takes none of its own.
void DesktopHost::LoadInterstitialAd(const string& /*publisherId*/, const HostReply& loaded,
                                     const HostReply& failed, const HostReply& closed) {
    services_->advertisements.Load(loaded, failed, closed);
}

void DesktopHost::DisplayInterstitial() {
    services_->advertisements.ShowLoaded();
}

// Only the reward reply is kept in play: the keys have no effect, and debugSwitch is never
// answered.
void DesktopHost::InitOfferWall(const string& /*appKey*/, const string& /*hashKey*/, const HostReply& reward,
                                const HostReply& /*debugSwitch*/) {
    services_->offers.PayTo(reward);
}

void DesktopHost::ShowOfferWall() {
    services_->offers.ShowWall();
}

int DesktopHost::GetOfferCount() {
    return static_cast<int>(services_->offers.Open().size());
}

// The text is chosen now, by the overload below, and only its delivery is delayed. A message is
// therefore drawn from the offers even when the conduct is silent and drops the answer.
void DesktopHost::GetLobbyPopupMessage(const HostReply& reply, bool hasPlayed) {
    services_->desk.outbox.Post(reply, GetLobbyPopupMessage(hasPlayed));
}

string DesktopHost::GetLobbyPopupMessage(bool /*hasPlayed*/) {
    return services_->offers.NextLobbyMessage();
}

void DesktopHost::ConfirmLobbyPopupMessage() {
    services_->offers.AcceptLobbyMessage();
}

// An empty string means that no alert is configured. The phrase is worded at each call, so it
// follows the language in use at that moment.
string DesktopHost::GetInGameAlertMessage() {
    const Desk& desk = services_->desk;
    return desk.config.alert ? desk.words.Say(*desk.config.alert) : "";
}

void DesktopHost::RegisterNotification(const string& id, const string& /*iconName*/, const string& title,
                                       const string& message, int delaySeconds, int repeatSeconds) {
    services_->reminders.Plan(id, title, message, delaySeconds, repeatSeconds);
}

void DesktopHost::CancelNotification(const string& id) {
    services_->reminders.Cancel(id);
}

// Shares the plan with the reminders that have text ids. The subject takes the place of the
// message, and a repeat of 0 seconds is passed, since this call has no repeat of its own.
void DesktopHost::ScheduleNotification(int id, int /*iconId*/, const string& title, const string& subject,
                                       std::int64_t delaySeconds) {
    services_->reminders.Plan(NumberedId(id), title, subject, delaySeconds, 0);
}

// Must build the key just as ScheduleNotification does, or the reminder would not be found.
void DesktopHost::CancelNotification(int id) {
    services_->reminders.Cancel(NumberedId(id));
}

// The toast has no title, so its text goes to the place for text that stands alone. It stays for 5
// seconds when long and 2.5 when short.
void DesktopHost::ToastMessage(const string& message, bool longDuration) {
    services_->desk.toasts.Show(
        {.text = message, .seconds = longDuration ? Toasts::kLongSeconds : Toasts::kShortSeconds});
}

void DesktopHost::AddLog(const string& tag, const string& text) {
    services_->desk.journal.Write(tag, text);
}

void DesktopHost::LogEvent(const string& name, const string& value) {
    services_->desk.journal.Write("event", name + " " + value);
}

void DesktopHost::ReportCrash(const string& condition, const string& stackTrace) {
    services_->desk.journal.Write("crash", condition + " " + stackTrace);
}

void DesktopHost::CurrencyUpdate(const string& coins) {
    services_->desk.journal.Write("coins", coins);
}

void DesktopHost::WinRateUpdate(const string& percentage) {
    services_->desk.journal.Write("win rate", percentage);
}

// Zone 3 with a score of 1.5 is written as "3 1.5".
void DesktopHost::CompleteZone(int zone, double score) {
    services_->desk.journal.Write("zone", fmt::format("{} {}", zone, score));
}

void DesktopHost::Support(const string& name, const string& coin, const string& gem) {
    ContactSupport(services_->desk, name, coin, gem);
}

void DesktopHost::Share(const string& title, const string& message, const string& picturePath) {
    ShareOutside(services_->desk, title, message, picturePath);
}

}  // namespace host
