// Input: a JSON object from action to answer. A new client logs in and then asks for those actions.

#include <utility>

#include "answers.h"
#include "device.h"
#include "engine/net/web.h"
#include "engine/storage/resources.h"
#include "fuzzer.h"
#include "protocol/action_names.h"

namespace {

using namespace protocol::action;
using engine::testing::TestEngine;
using vintrel::testing::Device;

// Reads the messages through a throwaway engine, so that the result can be handed to every Device
// without keeping that engine alive.
TestEngine::Files ClientResources() {
    constexpr char kMessages[] = "GambleMessage.json";
    return {{kMessages, TestEngine()->GetResources().Read(kMessages).value()}};
}

/// The operations of the client by the action that each sends; the login sends the rest.
std::map<std::string, std::function<void()>> Operations(Device& device) {
    // The operations copy this pointer, the target and the inbox, and some also hold the device by
    // reference, so the map must not outlive the device.
    vintrel::VintrelGamble* game = &device.Gamble();
    const vintrel::AnswerTarget to = device.Target();
    const vintrel::Listener inbox = device.Inbox();
    // The map is sorted by the action's text, so Try asks in that order, whatever the order of the
    // keys in the input.
    return {
        {kUserUpdate, [=] { game->UploadGambleData(to, {}); }},
        {kUserSetName, [=, &device] { device->UploadUserName("Ada", inbox, "ok", "failed"); }},
        {kUserGetInfo,
         [=, &device] {
             device->QueryScore({"1", "2"}, inbox, "ok", "failed");
         }},
        {kOfferwallList, [=, &device] { device->LoadMissionWall(inbox, "ok", "failed"); }},
        {kOfferwallRedeem, [=, &device] { device->CompleteMission("survey", inbox, "ok", "failed"); }},
        {kGameContent, [=, &device] { device->LoadAssetBundleToDisk(inbox, "ok", "failed", "other"); }},
        {kPurchaseComplete, [=] { game->VerifyPurchase("{}", "signature", to); }},
        {kSignInfo, [=] { game->QueryGambleSignIn(to); }},
        {kSignSign, [=] { game->GambleSignIn(to); }},
        {kTreasureCheck, [=] { game->QueryGambleTreasure(to); }},
        {kTreasureOpen, [=] { game->GambleTreasureOpen(to, "normal"); }},
        {kInviteInfo, [=] { game->QueryGambleInvite(to); }},
        {kInviteCodeSend, [=] { game->GambleInvite(to, "abcdef"); }},
        {kInviteRedeem, [=] { game->ReceiveGambleInvite(to); }},
        {kInviteRedeemExtra, [=] { game->ReceiveGambleExtraInvite(to); }},
        {kGameRank,
         [=, &device] {
             // Two calls read the answer to this action, so both are made before the client
             // settles.
             game->QueryGambleRanking(to);
             device->QueryRanking(inbox, "other", "other");
         }},
        {kGameRandomUser, [=] { game->QueryRandomUser(to); }},
        {kTicketStatus, [=] { game->AccomplishTrade(to, vintrel::Trade::GainGold, ""); }},
        {kBuildingGetInfo, [=] { game->QueryBuildingInfo(to); }},
        {kBuildingUpgrade, [=] { game->UpgradeBuilding(to, "gold_mine", "normal"); }},
        {kBuildingSpeedUp, [=] { game->UpgradeBuildingImmediately(to, "gold_mine"); }},
        {kBuildingFinishUpgrade, [=] { game->ApplyBuilding(to, "gold_mine"); }},
        {kAllianceInfo, [=] { game->QueryAllianceInfo(to); }},
        {kAllianceRecommend, [=] { game->QueryAllianceRecommend(to); }},
        {kAllianceRequestSend, [=] { game->InviteAlliance(to, "2"); }},
        {kAllianceRequestRespond, [=] { game->RespondAlliance(to, "2", true); }},
        {kAllianceUpgrade, [=] { game->UpgradeAlliance(to, "2"); }},
        {kAllianceRemove, [=] { game->RemoveAlliance(to, "2"); }},
        {kAllianceCollectMoney, [=] { game->GainGold(to); }},
        {kAllianceCollectGem, [=] { game->GainGem(to); }},
        {kEventInfo, [=] { game->QueryAllEventInfo(to); }},
        {kEvent1Info, [=] { game->QueryEvent01Info(to); }},
        {kEvent1Join, [=] { game->JoinEvent01(to); }},
        {kEvent1Play, [=] { game->CompleteEvent01(to); }},
        {kEvent2Info, [=] { game->QueryEvent02Info(to); }},
        {kEvent2Join, [=] { game->JoinEvent02(to); }},
        {kEvent2Play, [=] { game->CompleteEvent02("win", to); }},
        {kEvent2Reward, [=] { game->ReceiveEvent02(to); }},
    };
}

/// Runs until the client has been at rest for a few frames, declining every pop-up.
void Settle(Device& device) {
    // One quiet frame is not enough, since an answer handled in a frame may lead to another
    // request. The quiet frames must follow each other: a request still pending at the start of a
    // frame sets the count back to 0.
    constexpr int kRestFrames = 4;
    // A client that asks again after every answer would never rest, so this bound turns that into
    // a finding instead of a hang.
    constexpr int kMostFrames = 200;
    engine::Web& web = device.engine->GetWeb();
    for (int frame = 0, resting = 0; resting < kRestFrames; ++frame) {
        fuzz::Check(frame < kMostFrames, "the client keeps on asking");
        // Counted before the wait below, so that a request sent by the previous frame's step is
        // still seen. A client at rest from the start leaves after frames 0 to 3.
        resting = web.PendingCount() == 0 ? resting + 1 : 0;
        web.WaitUntilIdle(std::chrono::seconds(1));
        device.host.Deliver(device.engine->GetWorld());
        device.engine.Step();
        // The list is taken away before it is walked, because an answer may open another pop-up.
        // That one lands in the emptied list and is declined in the next frame.
        for (const Device::Popup& popup : std::exchange(device.popups, {})) popup.answer(0);
    }
    for (const std::string& error : device.engine.TakeErrors()) fuzz::Check(false, error);
}

}  // namespace

// Plays one session: the overridden answers are in place before the device exists, so the login
// meets them too, and each operation settles before the next is asked.
void fuzz::Try(std::string_view input) {
    const nlohmann::json answers = protocol::ParseJson(input);
    // BackendAnswering takes the answers as an object and would throw on any other type.
    if (!answers.is_object()) return;

    // Read once and shared by all the inputs of the process.
    static const TestEngine::Files resources = ClientResources();
    Device device(BackendAnswering(answers).Url(), resources);
    device.Gamble().Login(device.Target());
    Settle(device);
    for (const auto& [action, ask] : Operations(device)) {
        // Without an entry in the input the real backend would answer, which tests nothing of this
        // input.
        if (!answers.contains(action)) continue;
        ask();
        Settle(device);
    }
    // A comparison with NaN is false, so this catches NaN as well as a negative number.
    Check(device.Gamble().TreasureCooldown() >= 0 && device.Gamble().SignInCooldown() >= 0,
          "a cooldown is negative or not a number");
}
