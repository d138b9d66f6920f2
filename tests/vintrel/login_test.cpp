/*
 * Takes simulated devices through sign-in, account loading and restarts, and checks the record
 * each one ends up with. A login starts with the host's sign-in and goes on to the server's
 * `user_` actions, whose outcome decides whether the record is bound to the account and whose game
 * it holds. Tests that must distort an answer use the gateway; the others talk to a server
 * directly. Devices share the default sign-in, so two of them on one server meet the same account.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "device.h"
#include "gateway.h"
#include "server/server.h"

namespace vintrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr char kSave[] = R"({"coins":5})";

TEST(Login, AnAccountOutlivesRestartsOfGameAndServerAndMovesToASecondDevice) {
    const engine::TemporaryFolder folder;
    server::Options options = BackendOptions();
    // A file, since a database in memory would vanish with the server object that is replaced
    // below.
    options.database = folder.Path() / "server.db";
    std::optional<server::Server> server(std::in_place, options);

    Device first(server->Url());
    ASSERT_TRUE(first.Login());
    const int uid = first->GetUID();
    const std::string token = first->GameFile().gameToken;
    EXPECT_EQ(first->GetPlatformUser()->name, "Ada");
    EXPECT_EQ(first.host.Count(fmt::format("SetUID {}", uid)), 1);
    first.Restart();
    EXPECT_TRUE(first->IsBindingLoginID());
    // An unescaped & would end a form field, so a slip in the encoding cuts this save short; the
    // last character covers text beyond ASCII.
    const std::string save = nlohmann::json{{"history", std::string(60'000, '&') + "牌"}}.dump();
    ASSERT_TRUE(first.Upload(save));

    // `emplace` destroys the old server before it builds the new one, so the two do not have the
    // database open together. The new one may get another port, hence the new address.
    server.emplace(options);
    first.setup.baseAddress = server->Url();
    first.Restart();
    ASSERT_TRUE(first.Login());
    EXPECT_EQ(first->GameFile().gameToken, token);
    EXPECT_EQ(first->GetGameData(), save);

    Device second(server->Url());
    // Gives the second device a game of its own, which the login must replace with the account's
    // save but keep as a copy.
    second->SaveGameData(kSave);
    ASSERT_TRUE(second.Login());
    EXPECT_EQ(second->GetGameData(), save);
    EXPECT_EQ(second->GetUID(), uid);
    EXPECT_EQ(second->GetUserName(), first->GetUserName());
    EXPECT_THAT(second.KeptCopies(), ElementsAre(HasSubstr(kSave)));
    EXPECT_TRUE(second.Upload(kSave));

    const std::string logs = first.host.log + second.host.log;
    // Proves that the logs were written at all; the checks for secrets below would also pass on an
    // empty log.
    EXPECT_THAT(logs, HasSubstr("user_load"));
    for (const std::string& secret :
         {token, second->GameFile().gameToken, std::string("platform-secret-1")}) {
        EXPECT_THAT(logs, Not(HasSubstr(secret)));
    }
}

// A failed answer can undo the binding of a record that signs for its account still; the next login loads
// the account again, and leaves the record's game for the start to weigh against the server's copy.
TEST(Login, ALoadKeepsARecordOfTheSameAccountThatIsNewer) {
    const server::Server server(BackendOptions());
    Device device(server.Url());
    ASSERT_TRUE(device.Login() && device.Upload(kSave));
    const std::string newer = R"({"coins":6})";
    // The server holds 5 coins and the device now 6, so the value after the login tells which copy
    // won.
    device->SaveGameData(newer);
    device->ChangeGameFile([](FileData& file) { file.gameID.clear(); });
    device.Restart();
    ASSERT_TRUE(device.Login());
    EXPECT_TRUE(device->IsBindingLoginID());
    EXPECT_EQ(device->GetGameData(), newer);

    // A record that does not sign for the account is no copy of it, however often it was saved.
    Device second(server.Url());
    for (int save = 0; save < 3; ++save) second->SaveGameData(R"({"coins":1})");
    ASSERT_TRUE(second.Login());
    EXPECT_EQ(second->GetGameData(), kSave);
}

TEST(Login, EachBackendHasItsOwnRecord) {
    const server::Server embedded(BackendOptions());
    const server::Server shared(BackendOptions());
    Device device(embedded.Url());
    ASSERT_TRUE(device.Login());
    // No upload follows, so finding this save again at the end shows that it came from the
    // device's own record for the first server.
    device->SaveGameData(kSave);
    const vintrel::Setup home = device.setup;

    device.setup.baseAddress = device.setup.backendName = shared.Url();
    device.Restart();
    ASSERT_TRUE(device.Login());
    // The second server's record starts empty: nothing carries over from the first.
    EXPECT_EQ(device->GetGameData(), "{}");
    EXPECT_TRUE(device.Upload(R"({"coins":1})"));

    device.setup = home;
    device.Restart();
    ASSERT_TRUE(device.Login());
    EXPECT_EQ(device->GetGameData(), kSave);
}

TEST(Login, WithoutAHostUsesTheDeveloperIdentity) {
    const server::Server server(BackendOptions());
    Device device(server.Url(), false);
    ASSERT_TRUE(device.Login());
    EXPECT_EQ(device->GameFile().gameID, "This_Is_Develop_ID");
    EXPECT_EQ(device->GetPlatformUser()->name, "VintrelDeveloper");
}

TEST(Login, ABindThatTimesOutIsMadeByTheRetry) {
    Gateway gateway;
    Device device(gateway.Url());
    gateway.Stall("user_bind");
    device.Gamble().Login(device.Target());
    // Time may only run once the request is held, or the limit could not be measured from its
    // sending.
    ASSERT_TRUE(device.RunUntil([&] { return !gateway.Seen("user_bind").empty(); }));
    // The limit is 10 seconds: nothing shows at 9.9, and the popup is there at 10.1.
    device.engine.Run(9.9F);
    EXPECT_TRUE(device.popups.empty());
    device.engine.Run(0.2F);
    const Device::Popup popup = device.TakePopup();
    EXPECT_THAT(popup.message, HasSubstr("too long to answer.\nPlease"));
    popup.answer(0);
    EXPECT_FALSE(device.Take<bool>());
    EXPECT_FALSE(device->IsBindingLoginID());

    // The held bind gets an empty answer and does not reach the backend, so the binding that the
    // second device finds must come from the retry.
    gateway.Release();
    ASSERT_TRUE(device.Login());
    Device second(gateway.Url());
    ASSERT_TRUE(second.Login());
    EXPECT_EQ(second->GetUID(), device->GetUID());
}

TEST(Login, FollowsEachTurnOfTheChain) {
    const std::string noAccount = R"({"result": true, "payload": {"has_account": false}})";
    const std::string noToken = R"({"result": true, "payload": {"token": []}})";
    const auto refusal = [](const std::string& text) {
        // Puts the error code beside the result, where `Gateway::Refuse` puts it inside the
        // payload.
        return R"({"result": false, "err_code": ")" + text + "\"}";
    };
    const auto record = [](const std::string& id) {
        // The record is JSON inside a JSON string, and its game equals `kSave`, so the same
        // comparison serves for real and prepared loads.
        const std::string data = R"({"game_data": {"coins": 5}, "game_id": ")" + id + "\"}";
        return nlohmann::json{{"result", true}, {"payload", {{"data", data}, {"token", "t"}}}}.dump();
    };
    const struct {
        std::map<std::string, std::string> answers;
        // In order: what the login reports, whether the record is bound, whether it holds the
        // owner's game, and whether the host was signed out. A load refused with `user_load_1`
        // still lets the login succeed unbound, while `common_5` fails it; a record with another
        // `game_id` is loaded but not bound.
        bool succeeds, bound, loaded, signedOut;
    } cases[] = {
        {{{"user_is_exists", noAccount}}, true, true, true, false},
        {{{"user_is_exists", refusal("odd")}}, true, false, false, true},
        {{{"user_is_exists", noAccount}, {"user_bind", refusal("user_bind_2")}}, true, false, false, true},
        {{{"user_load", refusal("user_load_1")}}, true, false, false, true},
        {{{"user_load", refusal("common_5")}}, false, false, false, true},
        {{{"user_load", record("platform-secret-1")}}, true, true, true, false},
        {{{"user_load", record("somebody-else")}}, true, false, true, true},
        // An account that the server finds again needs no registration.
        {{{"user_register", noToken}}, true, true, true, false},
        {{{"user_is_exists", noAccount}, {"user_register", noToken}}, false, false, false, false},
    };
    Gateway gateway;
    Device owner(gateway.Url());
    // Gives the shared sign-in an account with a save, which the cases then find or are told is
    // absent.
    ASSERT_TRUE(owner.Login() && owner.Upload(kSave));
    for (const auto& test : cases) {
        SCOPED_TRACE(::testing::PrintToString(test.answers));
        gateway.Release();
        for (const auto& [action, body] : test.answers) gateway.Answer(action, body);
        Device device(gateway.Url());
        EXPECT_EQ(device.Login(), test.succeeds);
        // After a restart the checks read what was stored, not what the login left in memory.
        device.Restart();
        EXPECT_EQ(device->IsBindingLoginID(), test.bound);
        EXPECT_EQ(device->GetGameData() == kSave, test.loaded);
        EXPECT_EQ(device.host.Count("LogoutGPGS") > 0, test.signedOut);
    }
}

TEST(Login, ARefusedOrEmptySignInChangesNoBinding) {
    Gateway gateway;
    Device device(gateway.Url());
    device.host.signIn = "";
    ASSERT_TRUE(device.Login());
    EXPECT_FALSE(device->IsBindingLoginID());

    device.host.signIn = "id";
    ASSERT_TRUE(device.Login());
    // The part before the first comma is the id. Here it is empty, so the earlier binding to "id"
    // must stay.
    device.host.signIn = ",nobody";
    ASSERT_TRUE(device.Login());
    EXPECT_EQ(device->GameFile().gameID, "id");
}

TEST(Login, ASecondCallerIsRefusedAndTheFirstStillAnswered) {
    Gateway gateway;
    Device device(gateway.Url());
    // The first call's failure and the second's success both go to "other", so anything heard
    // there is wrong.
    device->CheckVersion(device.Inbox(), "ok", "other");
    device->CheckVersion(device.Inbox(), "other", "failed");
    EXPECT_EQ(device.Take<int>("failed"), ERROR_CODE_IRREGULAR);
    EXPECT_FALSE(device.Take().has_value());
    EXPECT_TRUE(device.heard["other"].empty());
    EXPECT_EQ(gateway.Seen("system_ping").size(), 1U);
}

TEST(Login, ADeadServerFailsItButAKnownPlayerBootsOffline) {
    std::optional<server::Server> server(std::in_place, BackendOptions());
    Device device(server->Url());
    ASSERT_TRUE(device.Login());
    server.reset();

    device.Gamble().Login(device.Target());
    const Device::Popup popup = device.TakePopup();
    EXPECT_THAT(popup.message, HasSubstr("could not be reached"));
    popup.answer(0);
    EXPECT_FALSE(device.Take<bool>());

    // With a network but no server the login fails; without a network, the record from the first
    // login is enough.
    device.host.online = false;
    EXPECT_TRUE(device.Login());
}

}  // namespace
}  // namespace vintrel::testing
