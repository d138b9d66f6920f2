#pragma once

#include <string>

#include "vintrel/host.h"
#include "vintrel/listen_pack.h"
#include "vintrel/social/user.h"

namespace vintrel {

class Pipeline;
class Records;
class Runtime;
class Table;
struct Answer;
struct FileData;

/// Gets the device an account token, and binds the account to the platform user or loads the
/// account that the user already has. Each entry ends in one success, without a value, or one failure.
class LoginChain {
public:
    /// Asks the server whether this version is welcome, then goes on like InitializeAndSyncServer.
    void CheckVersion(const Listener& listener, std::string callbackOnSuccess, std::string callbackOnFailed);
    /// Checks the identity of a bound record and registers one without a token. Succeeds offline
    /// when there is a token.
    void InitializeAndSyncServer(CallbackOnSuccess onSuccess, CallbackOnFailed onFailed);

    /// Signs in to the platform and binds or loads. A refused sign-in succeeds unbound.
    void LoginAndBindID(const Listener& listener, std::string callbackOnSuccess,
                        std::string callbackOnFailed);
    void LoginAndBindID(CallbackOnSuccess onSuccess, CallbackOnFailed onFailed);

    /// Signs in only to learn the platform user.
    void LoginPlatformOnBackground();
    /// Signs in unless a login is already doing so; in the background, only while the user is unknown.
    void loginPlatform(bool onBackground);
    /// Signs out and starts a new record. The old one stays when no copy of it can be kept.
    void LogoutAndUnbind();

    /// The server's record of the bound account, of which only the game, its version and its count of
    /// saves are of use; the game is empty when the server keeps none.
    using OnServerGame = std::function<void(const FileData& copy)>;
    /// Asks the server for its copy of the game, and changes nothing. Fails when the record is not
    /// bound, and when the server gives no sure answer.
    void FetchServerGame(OnServerGame onFetched, CallbackOnFailed onFailed);

    bool IsBindingLoginID() const;
    bool IsLoginPlatform() const;
    /// Null before the first sign-in; its fields are empty while one is out and after a refusal.
    std::shared_ptr<const User> GetPlatformUser() const { return currentUser_; }

protected:
    LoginChain(Runtime& runtime, Records& records, Pipeline& pipeline);

private:
    using Step = void (LoginChain::*)(const ListenPack&, const Answer&);

    bool Claim(ListenPack& slot, const ListenPack& pack, std::string_view operation);
    void onReceiveNewestVersion(const ListenPack& pack);
    void connectLoginAndBindID(const ListenPack& pack, bool initLogin);
    void onUIDGotThenLoginPlatform();
    void onPlatformLoginSuccess(const std::string& message);
    void OnSignInEnd(const std::string& gameID);
    void onReceiveGameID(const ListenPack& pack);
    bool IsOfAnotherUser(const FileData& file) const;
    void SendGameID(const char* action, const ListenPack& pack, Step next);
    void OnExistenceAnswer(const ListenPack& pack, const Answer& answer);
    void connectBindTokenAndID(const ListenPack& pack);
    void OnBindAnswer(const ListenPack& pack, const Answer& answer);
    void connectLoadServerData(const ListenPack& pack);
    void OnLoadAnswer(const ListenPack& pack, const Answer& answer);
    /// The record signs for the loaded account already, and so is a copy of it.
    static bool IsCopyOf(const FileData& device, const Answer& answer);
    void connectRegisterToken(const ListenPack& pack);
    void SignOutAndClearID();
    void logoutPlatformAndClearID(const ListenPack& pack);

    Runtime& runtime_;
    Records& records_;
    Pipeline& pipeline_;
    HostReply signedIn_;
    HostReply signInFailed_;

    ListenPack checkVersionPack_;
    ListenPack loginAndBindPack_;
    /// The chain that the host's next sign-in answer continues; none for a background sign-in.
    ListenPack awaitingSignIn_;
    /// The start-up sync only checks a binding; it never makes one.
    bool isInitLogin_ = false;
    UserPtr currentUser_;
    std::string receivedGameID_;
};

}  // namespace vintrel
