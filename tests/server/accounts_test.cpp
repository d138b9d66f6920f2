/*
 * The account, request and store rules of the backend are tested through the requests a client
 * would send. Call gives the content of an answer, Try its outcome, and Upload stores a record for
 * a player. The tests share the fixture's backend, its options and the players ann and bob.
 * Changed options need a Restart to take effect, and a test that then needs an account registers
 * ann again.
 */
#include <sqlite3.h>

#include "backend_fixture.h"
#include "protocol/receipt.h"
#include "server/actions/request.h"

namespace server {
namespace {

using Accounts = BackendTest;
using Requests = BackendTest;
using Store = BackendTest;

TEST_F(Accounts, ASecondDeviceLoadsTheRecordAndBothTokensWork) {
    const json id{{"value", "platform-id"}};
    EXPECT_EQ(Call(bob, "user_is_exists", id)["has_account"], false);
    EXPECT_EQ(Try(bob, "user_load", id), "user_load_1");
    EXPECT_EQ(Try(ann, "user_bind", {{"value", ""}}), "user_bind_1");
    Call(ann, "user_bind", id);
    // Binding the same id again is accepted, so a client may repeat the request. A second id for
    // ann and an id that is already taken are refused with different codes.
    EXPECT_EQ(Try(ann, "user_bind", id), "ok");
    EXPECT_EQ(Try(ann, "user_bind", {{"value", "another"}}), "user_bind_2");
    EXPECT_EQ(Try(bob, "user_bind", id), "user_bind_3");
    EXPECT_EQ(Call(bob, "user_is_exists", id)["has_account"], true);
    EXPECT_EQ(Call(bob, "user_load", id)["data"], "");

    Upload(ann, {{"data", R"({"gameData":{"Currency":1.2345678901234567e+250}})"}});
    // No token is sent here: the bound id is enough to load the record and receive a token.
    json loaded = Call({}, "user_load", id);
    EXPECT_EQ(json::parse(loaded["data"].get<std::string>())["gameData"]["Currency"], 1.2345678901234567e250);
    // Loading on a second device must not log out the first, so the old and the new token have to
    // lead to the same account.
    for (const Player& device : {ann, Player{loaded["token"]}})
        EXPECT_EQ(Call(device, "system_ping")["uid"].dump(), ann.id);
    // The owner that asks for its own copy gathers no further token.
    EXPECT_EQ(Call(ann, "user_load", id)["token"], ann.token);
}

// Only a server of one installation may hand its account to new ids, and only when it is unmistakable.
TEST_F(Accounts, OnlyTheOneBoundAccountIsTakenUpByAnotherId) {
    // Nobody has bound an id yet, so there is no account to take up.
    EXPECT_FALSE(backend->TakeUpSoleAccount("new"));
    Call(ann, "user_bind", {{"value", "old"}});
    // An id that is already bound to the account has nothing to take over.
    EXPECT_FALSE(backend->TakeUpSoleAccount("old"));
    // Bob is registered but has no id and therefore does not stand in the way. The new id replaces
    // the old one, which no longer loads anything.
    EXPECT_TRUE(backend->TakeUpSoleAccount("new"));
    EXPECT_EQ(Call({}, "user_load", {{"value", "new"}})["uid"].dump(), ann.id);
    EXPECT_EQ(Try({}, "user_load", {{"value", "old"}}), "user_load_1");
    Call(bob, "user_bind", {{"value", "bob"}});
    // With two bound accounts the choice would be a guess, so the call refuses.
    EXPECT_FALSE(backend->TakeUpSoleAccount("third"));
}

TEST_F(Accounts, NoSecretReachesTheDiskOrAnotherPlayer) {
    const TemporaryFolder folder;
    // A database in a folder of its own lets the test read every file that the server writes.
    options.database = folder.path / "backend.db";
    Restart();
    ann = Register();
    Call(ann, "user_bind", {{"value", "platform-id"}});
    // The token and the id are placed inside the record as well, so an upload must not carry them
    // to the disk either.
    const json record{{"gameToken", ann.token}, {"gameID", "platform-id"}, {"gameData", "kept-in-clear"}};
    Upload(ann, {{"data", record.dump()}});

    bob = Register();
    // The text starts with what bob is told about ann and grows by the files below, so the final
    // searches cover both.
    std::string seen = Call(bob, "game_rank").dump() + Call(bob, "user_get_info", {{"ids", ann.id}}).dump();
    EXPECT_EQ(seen.find("kept-in-clear"), seen.npos);
    for (const auto& file : std::filesystem::directory_iterator(folder.path)) {
        using std::filesystem::perms;
        EXPECT_EQ(file.status().permissions(), perms::owner_read | perms::owner_write) << file;
        seen += ReadFile(file);
    }
    // Finding the marker proves that the scan really read the stored record; otherwise the two
    // searches after it could pass on unread data.
    EXPECT_NE(seen.find("kept-in-clear"), seen.npos);
    EXPECT_EQ(seen.find(ann.token), seen.npos);
    EXPECT_EQ(seen.find("platform-id"), seen.npos);
}

TEST_F(Accounts, NamesAreWellFormedAndUnique) {
    Call(bob, "user_set_name", {{"name", "Player3"}});
    // The rows run in order on one account. Keeping one's own name is allowed, a sixth Chinese
    // character is too many, and pLAYER3 collides with bob's Player3 because case does not count.
    const std::pair<const char*, const char*> cases[] = {
        {"Ann_1 x", "ok"},          {"Ann_1 x", "ok"},
        {"一二三四五", "ok"},       {"一二三四五六", "user_set_name_1"},
        {"ab", "user_set_name_1"},  {"a');--", "user_set_name_1"},
        {"ab😀", "user_set_name_1"}, {"pLAYER3", "user_set_name_2"}};
    for (const auto& [name, outcome] : cases)
        EXPECT_EQ(Try(ann, "user_set_name", {{"name", name}}), outcome) << name;

    // An upload with a taken name is not an error; the name is ignored and the last accepted one
    // stays.
    Upload(ann, {{"name", "Player3"}});
    EXPECT_EQ(Call(ann, "system_ping")["name"], "一二三四五");
    Upload(ann, {{"name", "Uploaded"}});
    EXPECT_EQ(Call(ann, "system_ping")["name"], "Uploaded");
    // Bob holds Player3, so a new account has to receive another default name.
    EXPECT_EQ(Call({}, "user_register")["name"], "Player4");
}

TEST_F(Requests, OnlyAMissingAccountIsAnAccountError) {
    // A request without a token and one with an unknown token must be treated alike.
    for (const Player& stranger : {Player{}, Player{"unknown"}}) {
        for (const char* action : {"system_ping", "system_check_version", "user_is_exists", "game_content"})
            EXPECT_EQ(Try(stranger, action), "ok") << action;
        for (const char* action : {"user_update", "user_bind", "sign_info", "game_rank", "event_info"})
            EXPECT_EQ(Try(stranger, action), "common_4") << action;
    }
}

TEST_F(Requests, BadOnesAreRefusedAndChangeNothing) {
    Call(ann, "user_bind", {{"value", "id"}});
    Upload(ann, {{"data", R"({"save":1})"}});
    const auto update = [this](const json& fields) { return RequestBody(ann.token, "user_update", fields); };
    // A field appended after the body was built gives common_1, while a well-built body with
    // unusable content gives common_2. Numbers must be readable as a whole, so "12 gems" is
    // refused and not taken as 12.
    const std::pair<std::string, const char*> cases[] = {
        {"", "common_1"},
        {update({{"data", "{}"}}) + "&dev=true", "common_1"},
        {"action=%", "common_2"},
        {RequestBody(ann.token, "no_such_action"), "common_2"},
        {update({1, 2}), "common_2"},
        {update({{"data", "{"}}), "common_2"},
        {update({{"data", "{\"a\":" + std::string(50'000, '[') + std::string(50'000, ']') + "}"}}),
         "common_2"},
        {update({{"data", "{}"}, {"padding", std::string(kMaxRequestBytes, 'x')}}), "common_2"},
        {update({{"data", "{}"}, {"coin", "nan"}}), "common_2"},
        {update({{"data", "{}"}, {"gem", "12 gems"}}), "common_2"}};
    for (const auto& [body, outcome] : cases)
        EXPECT_EQ(Outcome(backend->Handle(body)), outcome) << body.substr(0, 99);
    // The coin and gem rows carry a valid record beside the bad number. Finding the first upload
    // here shows that nothing is stored before all fields are checked.
    EXPECT_EQ(Call({}, "user_load", {{"value", "id"}})["data"], R"({"save":1})");
}

TEST_F(Requests, NoValueOfAnyFieldTroublesTheServer) {
    const json values = json::parse(R"([null, true, -1e308, 1e308, "", "1", "'; --\u0000", [[]], {"a": 1}])");
    for (auto table : ActionTables()) {
        for (const Action& action : table) {
            for (const json& value : values) {
                // Each request gets a fresh ticket_id, so none of them repeats an earlier one.
                json fields{{"data", "{}"}, {"ticket_id", protocol::RandomHex(16)}};
                for (const char* key : {"value", "name", "coin", "gem", "title", "avatar_frame", "type",
                                        "invite_code", "ids", "id", "google_payload", "ticket_ids",
                                        "building", "uid", "answer", "result", "timezone", "event_id"})
                    fields[key] = value;
                // Any refusal is acceptable except common_5, the outcome for trouble inside the
                // server.
                EXPECT_NE(Try(ann, std::string(action.name), fields), "common_5") << action.name << value;
            }
        }
    }
}

TEST_F(Requests, FieldsMayStandInTheFormItself) {
    const auto rename = [this](const char* name) {
        // The name is placed straight into the signed form instead of going through JSON. That
        // makes the second name possible: it ends in the middle of a UTF-8 character, which the
        // JSON library refuses to write by default.
        const protocol::Form form{{"action", "user_set_name"}, {"token", ann.token}, {"name", name}};
        return Outcome(backend->Handle(protocol::EncodeForm(protocol::Signed(form, kHashKey))));
    };
    EXPECT_EQ(rename("Ann"), "ok");
    EXPECT_EQ(rename("Ann\xe4\xb8"), "user_set_name_1");
}

TEST_F(Requests, OldClientsAreToldOrRefused) {
    EXPECT_EQ(Call({}, "system_check_version")["has_new_version"], false);
    // The client counts as older than 8 but not as older than 7, so it is told about the new
    // version and still served. Raising the minimum to 8 turns the same request into a refusal.
    options.latestVersion = 8;
    options.minimumVersion = 7;
    Restart();
    EXPECT_EQ(Call({}, "system_check_version")["has_new_version"], true);
    options.minimumVersion = 8;
    Restart();
    EXPECT_EQ(Try({}, "system_check_version"), "common_3");
}

TEST_F(Requests, DatabaseTroubleIsReportedAsMaintenance) {
    const TemporaryFolder folder;
    int troubles = 0;
    options.database = folder.path / "backend.db";
    options.reportTrouble = [&troubles](const std::string&) { ++troubles; };
    Restart();
    ann = Register();

    sqlite3* other = nullptr;
    sqlite3_open(options.database.c_str(), &other);
    // A second connection takes the table away while the server is running. SQLite notices the
    // changed schema on the next statement, so no restart is needed to bring about the failure,
    // nor to recover from it.
    sqlite3_exec(other, "ALTER TABLE tokens RENAME TO lost", nullptr, nullptr, nullptr);
    EXPECT_EQ(Try(ann, "sign_sign"), "common_5");
    EXPECT_EQ(troubles, 1);
    sqlite3_exec(other, "ALTER TABLE lost RENAME TO tokens", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(Try(ann, "sign_sign"), "ok");
}

TEST_F(Store, AReceiptMustBeSignedAndCountsOnce) {
    // The signature is made over the exact receipt text, so each case differs in just the player,
    // the text or the key.
    const auto complete = [this](const Player& player, const char* receipt, const char* key) {
        return Try(
            player, "purchase_complete",
            {{"google_payload", receipt}, {"google_signature", protocol::ReceiptSignature(receipt, key)}});
    };
    const char* receipt = R"({"orderId":"1","productId":"pile"})";
    EXPECT_EQ(complete(ann, receipt, "forged"), "purchase_complete_1");
    // A correct signature is not enough: the text must also be a receipt.
    EXPECT_EQ(complete(ann, "[]", kHashKey), "purchase_complete_1");
    EXPECT_EQ(complete(ann, receipt, kHashKey), "ok");
    // A receipt is used up for everyone, so bob cannot redeem the one ann has handed in.
    EXPECT_EQ(complete(bob, receipt, kHashKey), "purchase_complete_2");
}

TEST_F(Store, ConfiguredOffersPayOnceAndBundlesAreListed) {
    // Without configured offers the list is an error and not an empty wall. An empty wall appears
    // later, once ann has redeemed the offer that was configured.
    EXPECT_EQ(Try(ann, "offerwall_list"), "offerwall_list_1");
    options.offers = {{.id = "a", .prize = 7}};
    options.bundles = {{"cards", "http://example.test/cards", 3}};
    Restart();
    ann = Register();
    EXPECT_EQ(Call(ann, "offerwall_list")["wall"][0]["id"], "a");
    EXPECT_EQ(Try(ann, "offerwall_redeem", {{"id", "b"}}), "offerwall_redeem_1");
    EXPECT_EQ(Call(ann, "offerwall_redeem", {{"id", "a"}})["prize"], 7);
    // An offer already redeemed is answered like an unknown one.
    EXPECT_EQ(Try(ann, "offerwall_redeem", {{"id", "a"}}), "offerwall_redeem_1");
    EXPECT_EQ(Call(ann, "offerwall_list")["wall"], json::array());
    EXPECT_EQ(Call(ann, "game_content")["data"][0]["version"], 3);
}

}  // namespace
}  // namespace server
