/*
 * Runs the login as a chain of steps on one `DataPack`, and sends the player's record and purchase
 * receipts. The login starts in `checkVersion` and reaches `initServerData` directly or through
 * `SuggestUpdate`; from there it either binds the platform login or syncs with the server and
 * finishes in `onInitServerSuccess`. A step has to deliver a result, quit or hand the pack on,
 * because the pack lives until its result is delivered.
 */
#include "vintrel/gamble/gamble_account.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "protocol/action_names.h"
#include "vintrel/gamble/data_pack.h"
#include "vintrel/gamble/gamble_requests.h"
#include "vintrel/vintrel.h"

namespace vintrel {

void GambleAccount::Login(AnswerTarget target) {
    DataPack& pack = requests_.NewPack(std::move(target));
    // Retry begins again at the version check, even when a later step lost the network.
    pack.onRetry = [this, &pack] { checkVersion(pack); };
    checkVersion(pack);
}

void GambleAccount::checkVersion(DataPack& pack) {
    Vintrel& client = requests_.Client();
    // `Send` would answer false when offline, so the check is skipped and the sync decides whether
    // the login succeeds.
    if (pack.HasListener() && !client.HasNetwork()) return initServerData(pack);
    // Returning true takes the request away from the pack's own failure handling, so the login
    // goes on from `SuggestUpdate`.
    pack.onRefusal = [this, &pack](const std::string& serverError) {
        if (serverError != "ERROR_SUGGEST_UPDATE") return false;
        SuggestUpdate(pack);
        return true;
    };
    pack.Send(client.NewRequest(protocol::action::kSystemCheckVersion), [this, &pack](const Table& payload) {
        payload.toBool("has_new_version") ? SuggestUpdate(pack) : initServerData(pack);
    });
}

void GambleAccount::SuggestUpdate(DataPack& pack) {
    const auto onAnswer = [this, &pack](int selection) {
        // Button 1 is Update, which opens the app's address and quits. Button 0 continues the
        // login, and so does a pop-up that could not be shown.
        if (selection != 1) return initServerData(pack);
        requests_.Client().OpenAppURL();
        pack.errorQuit();
    };
    const std::string message = requests_.getMessage("TEXT_SUGGEST_UPDATE");
    if (!pack.Ask(message, {"TEXT_BUTTON_UPDATE_LATER", "TEXT_BUTTON_UPDATE"}, onAnswer)) onAnswer(0);
}

void GambleAccount::initServerData(DataPack& pack) {
    // An update is suggested once, or a server that repeats itself would keep the login going round.
    pack.onRefusal = {};
    Vintrel& client = requests_.Client();
    // An unbound record is bound or loaded next, which registers only when the server knows no account
    // of the platform user: registering first would leave an empty account behind at every recovery.
    if (client.HasNetwork() && !client.IsBindingLoginID())
        return client.LoginAndBindID(pack.Then([&pack] { pack.callback(true); }), pack.OnFailure());
    client.InitializeAndSyncServer(pack.Then([this, &pack] { onInitServerSuccess(pack); }), pack.OnFailure());
}

void GambleAccount::onInitServerSuccess(DataPack& pack) {
    Vintrel& client = requests_.Client();
    // Tested again because a login that began offline passed over the binding, and the network may
    // have come back during the sync.
    if (client.HasNetwork() && !client.IsBindingLoginID()) {
        return client.LoginAndBindID(pack.Then([&pack] { pack.callback(true); }), pack.OnFailure());
    }
    client.LoginPlatformOnBackground();
    pack.callback(true);
}

void GambleAccount::UploadGambleData(AnswerTarget target, const Standing& standing) {
    Vintrel& client = requests_.Client();
    nlohmann::json fields = {{"data", client.GetUploadData()}};
    AddUploadNumber(fields, "title_level", standing.level);
    // Only -1 means absent, so a coin of 0 is sent. The amount goes up as text, unlike the numbers
    // around it.
    if (standing.coin != -1) fields["coin"] = fmt::format("{}", standing.coin);
    AddUploadNumber(fields, "gem", standing.diamond);
    AddUploadNumber(fields, "title", standing.title);
    AddUploadNumber(fields, "play_count", standing.plays);
    AddUploadNumber(fields, "win_count", standing.wins);
    AddUploadNumber(fields, "coin_level", standing.coin_Level);
    if (!standing.headFrame.empty()) fields["avatar_frame"] = standing.headFrame;
    requests_.httpRequest(std::move(target), client.NewRequest(protocol::action::kUserUpdate, fields));
}

void GambleAccount::VerifyPurchase(const std::string& payload, const std::string& signature,
                                   AnswerTarget target) {
    // This pack never calls `Send`; the client reports to it by name, and a failure takes the same
    // path as any other request's.
    requests_.Client().PurchaseComplete(payload, signature, requests_.NewPack(std::move(target)).GetObject(),
                                        "callbackTrue", "onHttpRequestFailed");
}

}  // namespace vintrel
