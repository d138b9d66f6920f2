/*
 * Brings a device to an account token and, when a platform user signs in, binds the record to that
 * user or loads the account the user already has. An entry claims a slot and parks its pack in
 * awaitingSignIn_; the host's reply, a refusal or the timer then meets in OnSignInEnd, which takes
 * the pack and moves the chain on. Requests about existence, binding and loading follow, each
 * answer choosing the next step. Most paths finish in connectRegisterToken, which succeeds at once
 * when the record has a token.
 */
#include "vintrel/account/login_chain.h"

#include <nlohmann/json.hpp>

#include "protocol/action_names.h"
#include "protocol/error_texts.h"
#include "vintrel/net/pipeline.h"
#include "vintrel/runtime.h"
#include "vintrel/social/downloads.h"
#include "vintrel/storage/records.h"
#include "vintrel/text.h"

namespace vintrel {

namespace action = protocol::action;

/// A sign-in that has not ended by then counts as refused, or a silent host would stop every start.
constexpr float kSignInSeconds = 60;

LoginChain::LoginChain(Runtime& runtime, Records& records, Pipeline& pipeline)
    : runtime_(runtime),
      records_(records),
      pipeline_(pipeline),
      signedIn_(runtime.Receive("onPlatformLoginSuccess",
                                [this](const std::string& message) { onPlatformLoginSuccess(message); })),
      signInFailed_(
          runtime.Receive("onPlatformLoginFailed", [this](const std::string&) { OnSignInEnd({}); })) {}

void LoginChain::CheckVersion(const Listener& listener, std::string callbackOnSuccess,
                              std::string callbackOnFailed) {
    const ListenPack pack(listener, std::move(callbackOnSuccess), std::move(callbackOnFailed));
    // Shares its slot with InitializeAndSyncServer, so the two start-up entries exclude each
    // other. The login slot is separate, because a bound record claims that one as well further
    // down the same chain.
    if (!Claim(checkVersionPack_, pack, "CheckVersion")) return;
    if (!runtime_.HasNetwork()) return connectRegisterToken(pack);
    pipeline_.Send(pipeline_.NewRequest(action::kSystemPing), pack,
                   [this, pack](const Answer&) { onReceiveNewestVersion(pack); });
}

void LoginChain::InitializeAndSyncServer(CallbackOnSuccess onSuccess, CallbackOnFailed onFailed) {
    const ListenPack pack(std::move(onSuccess), std::move(onFailed));
    if (!Claim(checkVersionPack_, pack, "InitializeAndSyncServer")) return;
    runtime_.HasNetwork() ? onReceiveNewestVersion(pack) : connectRegisterToken(pack);
}

void LoginChain::LoginAndBindID(const Listener& listener, std::string callbackOnSuccess,
                                std::string callbackOnFailed) {
    connectLoginAndBindID({listener, std::move(callbackOnSuccess), std::move(callbackOnFailed)}, false);
}

void LoginChain::LoginAndBindID(CallbackOnSuccess onSuccess, CallbackOnFailed onFailed) {
    connectLoginAndBindID({std::move(onSuccess), std::move(onFailed)}, false);
}

void LoginChain::LoginPlatformOnBackground() {
    loginPlatform(/*onBackground=*/true);
}

void LoginChain::loginPlatform(bool onBackground) {
    // While a chain waits for its sign-in, a second one would replace currentUser_, by which the
    // chain's timer recognises its own request.
    if (!runtime_.HasNetwork() || awaitingSignIn_.IsPending()) return;
    const bool known = currentUser_ && !currentUser_->id.empty();
    if (!onBackground || !known) onUIDGotThenLoginPlatform();
}

void LoginChain::LogoutAndUnbind() {
    if (Host* host = runtime_.GetHost()) host->LogoutGPGS();
    // The record is reset only after a copy of it has been kept; the platform sign-out above
    // happens either way.
    if (records_.KeepCopyOfRecord()) records_.ChangeGameFile([](FileData& file) { file = {}; });
}

void LoginChain::FetchServerGame(OnServerGame onFetched, CallbackOnFailed onFailed) {
    const ListenPack pack(nullptr, std::move(onFailed));
    if (!IsBindingLoginID()) return pack.callFailed(ERROR_CODE_IRREGULAR);
    const nlohmann::json request =
        pipeline_.NewRequest(action::kUserLoad, {{"value", records_.GameFile().gameID}});
    pipeline_.Send(request, pack, [this, pack, onFetched = std::move(onFetched)](const Answer& answer) {
        // A server that knows no record of the id has answered as surely as one that holds a game.
        const bool none = answer.errorText == protocol::error::kLoadUnknownId;
        if (!answer.ok && !none) return pack.callFailed(ERROR_CODE_IRREGULAR);
        FileData server{.gameData = ""};
        if (const Table record(answer.payload.toString("data"), runtime_); record.IsValid())
            server.toObjectFromNet(record);
        // The pack was made without a success callback, so this only ends it; the result goes out
        // through onFetched.
        pack.callSuccess();
        onFetched(server);
    });
}

bool LoginChain::IsBindingLoginID() const {
    return !records_.GameFile().gameID.empty();
}

bool LoginChain::IsLoginPlatform() const {
    return runtime_.GetHost() && runtime_.GetHost()->IsLoginGPGS();
}

// On false the pack has already been failed and the earlier holder keeps the slot, so the caller
// must return without touching the pack again.
bool LoginChain::Claim(ListenPack& slot, const ListenPack& pack, std::string_view operation) {
    if (runtime_.IsBusy(slot, operation)) {
        pack.callFailed(ERROR_CODE_IRREGULAR);
        return false;
    }
    slot = pack;
    return true;
}

void LoginChain::onReceiveNewestVersion(const ListenPack& pack) {
    // An unbound record skips the platform at start-up and only makes sure that it has a token.
    IsBindingLoginID() ? connectLoginAndBindID(pack, true) : connectRegisterToken(pack);
}

void LoginChain::connectLoginAndBindID(const ListenPack& pack, bool initLogin) {
    if (!Claim(loginAndBindPack_, pack, "LoginAndBindID")) return;
    if (!runtime_.HasNetwork()) return pack.callFailed(ERROR_CODE_NETWORK_NOT_REACHABLE);
    isInitLogin_ = initLogin;
    // Must be set before the sign-in is asked for: without a host, onUIDGotThenLoginPlatform calls
    // OnSignInEnd before it returns, and the pack would not be found.
    awaitingSignIn_ = pack;
    onUIDGotThenLoginPlatform();
    // The timer captures the User object that the call above has just made, and compares pointers.
    // A success or a newer sign-in puts another object there, so the timer does nothing; after a
    // refusal the pointer still matches, but OnSignInEnd finds no pack waiting.
    runtime_.Later(
        [this, asked = currentUser_] {
            if (asked == currentUser_) OnSignInEnd({});
        },
        kSignInSeconds);
}

void LoginChain::onUIDGotThenLoginPlatform() {
    // A new object for each sign-in, not a cleared old one, since its address tells the sign-ins
    // apart.
    currentUser_ = std::make_shared<User>();
    if (Host* host = runtime_.GetHost()) return host->LoginGPGS(signedIn_, signInFailed_);
    *currentUser_ = {.id = runtime_.DEV_GAME_ID, .name = runtime_.DEV_USER_NAME};
    OnSignInEnd(runtime_.DEV_GAME_ID);
}

void LoginChain::onPlatformLoginSuccess(const std::string& message) {
    Fields fields = Split(message, ",", EmptyPieces::Keep);
    // Empty pieces are kept so that positions hold, and the resize makes all three indexes valid:
    // "7,Ann" gives "7", "Ann" and "". Pieces beyond the third are dropped.
    fields.resize(3);
    runtime_.DebugLog("onPlatformLoginSuccess message = ***," + fields[1] + "," + fields[2]);
    currentUser_ = std::make_shared<User>(User{fields[0], fields[1], fields[2]});
    currentUser_->imgUrl = PictureAddress(*currentUser_);
    if (!currentUser_->imgUrl.empty()) loadImageFromNet(runtime_, currentUser_);
    OnSignInEnd(fields[0]);
}

void LoginChain::OnSignInEnd(const std::string& gameID) {
    // Emptying the slot first lets a sign-in continue its chain only once. A background sign-in
    // has no pack and ends here, with currentUser_ updated and receivedGameID_ left alone.
    const ListenPack pack = std::exchange(awaitingSignIn_, {});
    if (!pack.IsPending()) return;
    // An answer without an id is a refusal; taken for another account it would cost the record.
    if (gameID.empty()) return connectRegisterToken(pack);
    receivedGameID_ = gameID;
    onReceiveGameID(pack);
}

void LoginChain::onReceiveGameID(const ListenPack& pack) {
    // Only an unbound record in a login that the player asked for goes on to bind or load.
    // Otherwise the ids are compared: a record bound to "A" that meets user "B" fails with
    // ERROR_CODE_ID_CHANGED and is left unchanged, while a match goes on to the token check.
    if (!IsBindingLoginID() && !isInitLogin_) {
        SendGameID(action::kUserIsExists, pack, &LoginChain::OnExistenceAnswer);
    } else if (IsOfAnotherUser(records_.GameFile())) {
        pack.callFailed(ERROR_CODE_ID_CHANGED);
    } else {
        connectRegisterToken(pack);
    }
}

bool LoginChain::IsOfAnotherUser(const FileData& file) const {
    // An unbound record belongs to nobody yet, so it does not count as another user's.
    return !file.gameID.empty() && file.gameID != receivedGameID_;
}

// The record takes the id only once the server has bound or loaded it. Taken earlier, it would
// outlast a time-out, and the next login would succeed with an account that is not bound.
void LoginChain::SendGameID(const char* action, const ListenPack& pack, Step next) {
    pipeline_.Send(pipeline_.NewRequest(action, {{"value", receivedGameID_}}), pack,
                   [this, pack, next](const Answer& answer) { (this->*next)(pack, answer); });
}

void LoginChain::OnExistenceAnswer(const ListenPack& pack, const Answer& answer) {
    // A refusal here does not fail the login: the chain signs out and goes on unbound with the
    // device's own account.
    if (!answer.ok) return logoutPlatformAndClearID(pack);
    if (answer.payload.toBool("has_account")) return connectLoadServerData(pack);
    connectBindTokenAndID(pack);
}

void LoginChain::connectBindTokenAndID(const ListenPack& pack) {
    // Only an account can be bound, so a record without one registers now.
    if (!records_.GameFile().gameToken.empty())
        return SendGameID(action::kUserBind, pack, &LoginChain::OnBindAnswer);
    // Registration gets a pack of its own, whose success sends the bind request and whose failure
    // goes to the caller, so the caller's pack stays open until the binding is settled.
    const ListenPack bind([this, pack] { SendGameID(action::kUserBind, pack, &LoginChain::OnBindAnswer); },
                          [pack](ErrorCode code) { pack.callFailed(code); });
    connectRegisterToken(bind);
}

void LoginChain::OnBindAnswer(const ListenPack& pack, const Answer& answer) {
    // The id can be taken although the server has just said that it has no account. This test must
    // come before the general refusal, which would sign the user out instead of loading that
    // account.
    if (answer.errorText == protocol::error::kBindIdTaken) return connectLoadServerData(pack);
    if (!answer.ok) return logoutPlatformAndClearID(pack);
    records_.ChangeGameFile([&](FileData& file) { file.gameID = receivedGameID_; });
    connectRegisterToken(pack);
}

void LoginChain::connectLoadServerData(const ListenPack& pack) {
    // Wraps the caller's pack so that a failed load signs out and clears the id before the caller
    // hears of it.
    const ListenPack load([pack] { pack.callSuccess(); },
                          [this, pack](ErrorCode code) {
                              SignOutAndClearID();
                              pack.callFailed(code);
                          });
    SendGameID(action::kUserLoad, load, &LoginChain::OnLoadAnswer);
}

bool LoginChain::IsCopyOf(const FileData& device, const Answer& answer) {
    // Without the first test, a device with no token would match an answer with no token and pass
    // for a copy.
    return !device.gameToken.empty() && device.gameToken == answer.payload.toString("token");
}

void LoginChain::OnLoadAnswer(const ListenPack& pack, const Answer& answer) {
    if (!answer.ok) return logoutPlatformAndClearID(pack);
    // The changes are made on a copy and stored in one step below, so game, token and id change
    // together.
    FileData loaded = records_.GameFile();
    const Table record(answer.payload.toString("data"), runtime_);
    // A backend of this installation alone that lost the account holds no newer game than the record.
    // A record that signs for the loaded account already is a copy of it, which the start weighs against
    // the server's by the rule of every start, and tells of; only another account's game gives way here.
    if (record.IsValid() && !records_.AccountLost() && !IsCopyOf(loaded, answer)) {
        // What was played on this device before it was bound exists nowhere else.
        if (loaded.gameData != FileData{}.gameData) records_.KeepCopyOfRecord();
        loaded.toObjectFromNet(record);
    }
    // Has to be worked out before gameID is overwritten, because the id compared is the one that
    // the loaded record may have brought. A record that names another user keeps its game and
    // token but is stored unbound, and the platform is signed out.
    const bool foreign = IsOfAnotherUser(loaded);
    loaded.gameToken = answer.payload.toString("token");
    loaded.gameID = foreign ? "" : receivedGameID_;
    // Stored before the chain goes on, since connectRegisterToken reads the token from the record
    // and would register a new account if it found none.
    records_.ChangeGameFile([&](FileData& file) { file = std::move(loaded); });
    foreign ? logoutPlatformAndClearID(pack) : connectRegisterToken(pack);
}

void LoginChain::connectRegisterToken(const ListenPack& pack) {
    pipeline_.setOfferwallUID();
    // An existing token needs no request, which is why a start without a network can succeed.
    if (!records_.GameFile().gameToken.empty()) return pack.callSuccess();
    pipeline_.Send(pipeline_.NewRequest(action::kUserRegister), pack, [this, pack](const Answer& answer) {
        if (!answer.ok) return pipeline_.FailUnexpected(pack, "ACTION_REGISTER", answer);
        const std::string token = answer.payload.toString("token");
        // An empty token is not stored and counts as a failure; stored, it would read as no
        // account at the next check.
        if (token.empty()) return pack.callFailed(ERROR_CODE_ACCESS_FAILED);
        records_.ChangeGameFile([&](FileData& file) { file.gameToken = token; });
        pack.callSuccess();
    });
}

void LoginChain::SignOutAndClearID() {
    if (Host* host = runtime_.GetHost()) host->LogoutGPGS();
    // Only the binding goes. Token and game stay, so the device keeps its account, unlike after
    // LogoutAndUnbind, which resets the whole record.
    records_.ChangeGameFile([](FileData& file) { file.gameID.clear(); });
}

void LoginChain::logoutPlatformAndClearID(const ListenPack& pack) {
    SignOutAndClearID();
    // With a token in the record this reports success, so a refused binding leaves the player
    // logged in but unbound.
    connectRegisterToken(pack);
}

}  // namespace vintrel
