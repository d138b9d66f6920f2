/*
 * Plays the platform's part in tests. Calls worth checking become text in `calls`, queries return
 * constants or the public fields a test has set, and the rest do nothing. A sign-in is only
 * queued: its reply goes out when `Deliver` is called with the world, so the game meets it as a
 * later event, not inside its own call. Other requests get no reply from here; where the reply's
 * method is noted, a test can see which answer the game waits for.
 */
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "vintrel/host.h"

namespace vintrel::testing {

/// A host that notes its calls as "Name argument argument" and answers only sign-ins by itself.
class FakeHost final : public Host {
public:
    // Read at each `HasNetwork` call, so a test can cut the network between two steps.
    bool online = true;
    /// The answer to a sign-in; "" refuses it.
    std::string signIn = "platform-secret-1,Ada,";
    std::string alert;
    // Kept in call order. Methods with an empty body leave no trace here, so a missing entry
    // proves nothing about them.
    std::vector<std::string> calls;
    std::string log;

    // Matches the whole text, arguments included: after `SetUID 5`, counting "SetUID" gives 0 and
    // counting "SetUID 5" gives 1.
    long Count(const std::string& call) const { return std::ranges::count(calls, call); }

    /// Sends the answers that are due.
    void Deliver(engine::World& world) {
        // The queue is emptied before the first reply goes out, so a sign-in begun by a reply
        // waits for the next `Deliver` and does not alter the list being walked.
        for (const auto& [reply, text] : std::exchange(due_, {})) reply.Send(world, text);
    }

private:
    using Text = const std::string&;
    using Texts = const std::vector<std::string>&;
    using Reply = const HostReply&;

    // Each argument adds a space and its text, so an empty one still leaves its space: "Share",
    // "a", "", "" ends in two spaces.
    template <typename... Arguments>
    void Note(std::string call, const Arguments&... arguments) {
        ((call += fmt::format(" {}", arguments)), ...);
        calls.push_back(std::move(call));
    }

    bool HasNetwork() override { return online; }
    int GetVersionCode() override { return 7; }
    std::string GetVersionName() override { return "1.2.10"; }
    std::string GetPackageName() override { return "org.pomquill"; }
    std::string GetAppName() override { return "Pomquill"; }
    std::string GetIMEI() override { return "dev1"; }
    bool IsAppInstalled(Text) override { return false; }
    void OpenAddress(Text address) override { Note("OpenAddress", address); }

    void SetDebug(bool on) override { Note("SetDebug", on); }
    void SetRemoteDebug(bool) override {}
    void SetUsingLanguage(Text language) override { Note("SetUsingLanguage", language); }
    void SetUID(Text uid) override { Note("SetUID", uid); }

    void LoginGPGS(Reply success, Reply failure) override {
        // The text is copied now, so changing `signIn` later affects only later sign-ins. On
        // refusal the failure reply carries the empty text.
        due_.emplace_back(signIn.empty() ? failure : success, signIn);
    }
    void LogoutGPGS() override { Note("LogoutGPGS"); }
    // Follows `signIn` alone; a `LogoutGPGS` is noted but does not turn this false.
    bool IsLoginGPGS() override { return !signIn.empty(); }
    void GPGSReportProgress(Text) override {}
    void GPGSReportScore(Text board, double score) override { Note("GPGSReportScore", board, score); }
    void QueryGPGSFriends(Reply reply) override { Note("QueryGPGSFriends", reply.method); }
    void QueryGooglePlusGuests(Texts, Reply) override {}

    void QueryIAB(Reply reply, Texts) override { Note("QueryIAB", reply.method); }
    void IABPurchase(Reply reply, Text product) override { Note("IABPurchase", reply.method, product); }
    void QuerySubscriptionStatus(Reply reply, Texts) override {
        Note("QuerySubscriptionStatus", reply.method);
    }
    void Subscribe(Reply reply, Text product) override { Note("Subscribe", reply.method, product); }

    bool HasRewardedAd(Text) override { return true; }
    bool HasRewardedInterstitialAd(Text) override { return false; }
    bool HasInterstitialAd(Text) override { return false; }
    void ShowRewardedAd(Text placement, Reply reply) override {
        Note("ShowRewardedAd", placement, reply.method);
    }
    void ShowRewardedInterstitialAd(Text, Reply) override {}
    void ShowInterstitialAd(Text) override {}
    void ShowAd() override {}
    void LoadInterstitialAd(Text, Reply, Reply, Reply) override {}
    void DisplayInterstitial() override {}

    void InitOfferWall(Text, Text, Reply, Reply) override {}
    void ShowOfferWall() override {}
    int GetOfferCount() override { return 0; }
    void GetLobbyPopupMessage(Reply, bool) override {}
    std::string GetLobbyPopupMessage(bool) override { return {}; }
    void ConfirmLobbyPopupMessage() override {}
    std::string GetInGameAlertMessage() override { return alert; }

    void RegisterNotification(Text id, Text icon, Text title, Text message, int delay, int repeat) override {
        Note("RegisterNotification", id, icon, title, message, delay, repeat);
    }
    void CancelNotification(Text) override {}
    void ScheduleNotification(int, int, Text, Text, std::int64_t) override {}
    void CancelNotification(int) override {}
    void ToastMessage(Text, bool) override {}

    // Drops the first argument and keeps the text, one line per entry, for tests that search the
    // log for secrets.
    void AddLog(Text, Text text) override { log += text + '\n'; }
    void LogEvent(Text, Text) override {}
    void ReportCrash(Text, Text) override { Note("ReportCrash"); }
    void CurrencyUpdate(Text) override {}
    void WinRateUpdate(Text) override {}
    void CompleteZone(int, double) override {}
    void Support(Text, Text, Text) override {}
    void Share(Text title, Text message, Text path) override { Note("Share", title, message, path); }

    std::vector<std::pair<HostReply, std::string>> due_;
};

}  // namespace vintrel::testing
