/*
 * Sends requests, uploads and keep-alives through the game and compares what the gateway received
 * with what the callers were told. `Ask` covers a request that must end in one result. For
 * uploads, `UploadAndForget` makes a number the whole save and `UploadedSaves` reads the numbers
 * back in order of arrival. The engine's clock moves only when a test runs it, while the server
 * works on its own threads, so tests wait with `RunUntil` for a request to arrive before they let
 * time pass.
 */
#include <thread>
#include <tuple>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "device.h"
#include "gateway.h"

namespace vintrel::testing {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::Not;

class Requests : public ::testing::Test {
protected:
    /// The error code that a custom request ends in, or 0.
    int Ask(json request) {
        // A list and not a single value, so that a second callback for the same request shows up
        // in its size.
        std::vector<int> results;
        device->HttpRequestToServerReturnPayload(
            std::move(request), [&](const Table&) { results.push_back(0); },
            [&](ErrorCode code) { results.push_back(code); });
        device.RunUntil([&] { return !results.empty(); });
        // Runs on after the first result to give a wrong second one the chance to arrive.
        device.engine.Step(2);
        EXPECT_EQ(results.size(), 1U);
        return results.at(0);
    }

    /// The saves that have reached the gateway, in order.
    std::vector<int> UploadedSaves() {
        std::vector<int> saves;
        for (protocol::Form form : gateway.Seen("user_update")) {
            // Unpacks two layers: the payload is JSON text, and its "data" is JSON text again,
            // which holds the save's number. A held upload counts too, since the gateway records
            // it before it waits.
            saves.push_back(json::parse(json::parse(form["payload"])["data"].get<std::string>())["gameData"]);
        }
        return saves;
    }

    void UploadAndForget(int save, const Standing& standing = {}) {
        // The upload takes the stored game, so the save has to come first. Without a target no
        // result is reported, which matters for which uploads may be dropped.
        device->SaveGameData(std::to_string(save));
        device.Gamble().UploadGambleData({}, standing);
    }

    Gateway gateway;
    Device device{gateway.Url()};
};

TEST_F(Requests, AreSignedOverTheBaseFields) {
    EXPECT_EQ(Ask({{"action", "user_register"}}), 0);
    // The device id and version come from the fake host, and the token is empty before a login.
    // The hash depends on these values, so changing one means a new expected hash.
    const protocol::Form expected{{"action", "user_register"},
                                  {"device_id", "dev1"},
                                  {"lang", "en"},
                                  {"system", "android"},
                                  {"token", ""},
                                  {"type", "google"},
                                  {"version", "7"},
                                  {"hash", "76f3114f5a6b338e4048f635560a5f0c"}};
    EXPECT_EQ(gateway.Seen("user_register").at(0), expected);

    device->SetDevDebug(true);
    device->SetAPIVersion(API::V1);
    device->InitializeWithUrl(gateway.Url() + "pomquill_tw/v9/", kHashKey);
    EXPECT_EQ(device->AppKey(), "pomquill_tw");
    // A null is sent as an empty string, while the number further down is refused on the device:
    // the count of pings stays at 1.
    EXPECT_EQ(Ask(device->NewRequest("system_ping", {{"own", nullptr}})), 0);
    EXPECT_EQ(gateway.Seen("system_ping").at(0).at("dev"), "true");
    EXPECT_EQ(gateway.Seen("system_ping").at(0).at("own"), "");

    EXPECT_EQ(Ask({{"action", "system_ping"}, {"number", 1}}), ERROR_CODE_IRREGULAR);
    EXPECT_EQ(gateway.Seen("system_ping").size(), 1U);
}

TEST_F(Requests, AnyAnswerEndsInOneResult) {
    // The code follows the number at the end of the error text, so `common_3` gives -300, and a
    // code in the payload outranks the one beside it. A result may be the text "true" in either
    // case shown, but not the number 1. Bodies that are cut off, too deeply nested, too long or
    // without a result end in -500 and leave the error text empty.
    const struct {
        std::string body;
        int code;
        const char* text;
    } cases[] = {
        {"\xEF\xBB\xBF {\"result\": \"true\"}\n", 0, ""},
        {R"({"result": true, "payload": 5})", 0, ""},
        {R"({"result": 1})", -600, "NoErrorCode"},
        {R"({"result": "True", "err_code": "common_3", "payload": {}})", -300, "common_3"},
        {R"({"result": false, "err_code": "common_3", "payload": "{\"err_code\": \"common_4\"}"})", -400,
         "common_4"},
        {"", -500, ""},
        {"[]", -500, ""},
        {R"("{\"result\": true}")", -500, ""},
        {R"({"payload": {}})", -500, ""},
        {R"({"result": true, "payload": {"token": "cut-off-secret)", -500, ""},
        {R"({"result": true, "payload": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
         -500, ""},
        {R"({"result": true})" + std::string(5'000'000, ' '), -500, ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.body.substr(0, 80));
        gateway.Answer("custom", test.body);
        EXPECT_EQ(Ask({{"action", "custom"}}), test.code);
        EXPECT_EQ(device->GetServerErrorCode(), test.text);
    }
    // The cut-off answer could not be parsed, and even then its token must stay out of the log.
    EXPECT_THAT(device.host.log, Not(HasSubstr("cut-off-secret")));
}

TEST_F(Requests, ABusyServerIsAskedAgainAFewTimesAndEachRequestEndsOnce) {
    gateway.Answer("custom", R"({"result": true})");
    // Busy twice means two refusals and an answer, 3 tries. Busy 99 times means the first try and
    // three repeats, 4 in all, and then -500.
    for (const auto& [busy, code, tries] : {std::tuple{2, 0, 3U}, std::tuple{99, -500, 4U}}) {
        gateway.Busy("custom", busy);
        const std::size_t before = gateway.Seen("custom").size();
        EXPECT_EQ(Ask({{"action", "custom"}}), code) << busy;
        EXPECT_EQ(gateway.Seen("custom").size() - before, tries) << busy;
    }

    // One that runs out of time while it waits is not sent again.
    gateway.Busy("custom", 1);
    std::vector<int> results;
    device->HttpRequestToServer(
        {{"action", "custom"}}, [&](const auto&) { results.push_back(0); },
        [&](ErrorCode code) { results.push_back(code); });
    // The loop above made 3 and 4 requests, so the eighth is this one's first try.
    ASSERT_TRUE(device.RunUntil([&] { return gateway.Seen("custom").size() == 8; }));
    device.engine.Run(device->REQUEST_TIME_OUT + 1);
    // The gateway asks for a pause of one second. Sleeping longer in real time ensures that a
    // repeat still planned would have been sent by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    device.engine.Run(1);
    EXPECT_EQ(results, std::vector{static_cast<int>(ERROR_CODE_TIME_OUT)});
    EXPECT_EQ(gateway.Seen("custom").size(), 8U);
}

TEST_F(Requests, AnyAnswerButACommonRefusalMayNameTheUser) {
    gateway.Answer("custom",
                   R"({"result": false, "payload": {"err_code": "x", "uid": "123", "name": "Bo"}})");
    Ask({{"action", "custom"}});
    gateway.Answer("custom",
                   R"({"result": false, "payload": {"err_code": "common_5", "uid": 9, "name": "X"}})");
    Ask({{"action", "custom"}});
    EXPECT_EQ(device->GetUID(), 123);
    EXPECT_EQ(device->GetUserName(), "Bo");
}

TEST_F(Requests, ValuesAreConvertedByTheirRules) {
    const Table client(R"({"text": " 12 ", "half": 2.5, "big": 5000000000, "yes": true, "junk": "1x",
                           "nan": "nan", "rows": "[{\"a\": 1}, 7]"})",
                       device.Gamble().Client());
    const Table service = client.With(Rules::Service);
    // Columns are the key, the client's int, the service's int, the service's double and the
    // client's text. For 2.5 the client gives 0 and the service cuts it to 2; 5000000000 does not
    // fit an int, so both give 0, though `toLong` below returns it whole.
    const std::tuple<const char*, int, int, double, const char*> cases[] = {
        {"text", 12, 12, 12, " 12 "}, {"half", 0, 2, 2.5, ""}, {"big", 0, 0, 5e9, ""},  {"yes", 0, 1, 0, ""},
        {"junk", 0, 0, 0, "1x"},      {"nan", 0, 0, 0, "nan"}, {"absent", 0, 0, 0, ""},
    };
    for (const auto& [key, strict, lenient, real, text] : cases) {
        EXPECT_EQ(client.toInt(key), strict) << key;
        EXPECT_EQ(service.toInt(key), lenient) << key;
        EXPECT_EQ(service.toDouble(key), real) << key;
        EXPECT_EQ(client.toString(key), text) << key;
    }
    EXPECT_EQ(client.toLong("big"), 5'000'000'000);
    EXPECT_EQ(service.toString("half"), "2.5");
    EXPECT_EQ(client.toArrayList("rows").at(0).toInt("a"), 1);
    // The second row is a bare 7 and not an object, so it reads as a row without values.
    EXPECT_EQ(client.toArrayList("rows").at(1).toInt("a"), 0);
}

TEST_F(Requests, TheKeepAliveRunsUntilTheServiceStarts) {
    device.engine.Step(1, 61);
    ASSERT_TRUE(device.RunUntil([&] { return gateway.Seen("system_ping").size() == 1; }));
    device.Gamble();
    device.engine.Step(1, 61);
    // Waits until nothing is under way, so that a ping sent after the service started would be in
    // the count.
    ASSERT_TRUE(device.RunUntil([&] { return device.engine->GetWeb().PendingCount() == 0; }));
    EXPECT_EQ(gateway.Seen("system_ping").size(), 1U);
}

TEST_F(Requests, UploadsLeaveOutOnlyMinusOne) {
    ASSERT_TRUE(device.Login());
    // The zero for `diamond` must arrive as "0", while fields not set here must be absent from the
    // payload.
    ASSERT_TRUE(device.Upload("{}", {.coin = 1.25e280, .diamond = 0, .wins = 3, .headFrame = "S1"}));
    const json custom = {{"title", 2}};
    device->UploadGameData(device.Inbox(), "ok", "failed", {.userScore = 0, .custom = &custom});
    device.Take();

    const json expected[] = {
        {{"coin", "1.25e+280"}, {"gem", "0"}, {"win_count", "3"}, {"avatar_frame", "S1"}},
        {{"score", "0"}, {"title", 2}}};
    for (const int i : {0, 1}) {
        json fields = json::parse(gateway.Seen("user_update").at(i).at("payload"));
        // The save itself is checked elsewhere; erasing it also proves that it was there.
        EXPECT_EQ(fields.erase("data"), 1U);
        EXPECT_EQ(fields, expected[i]);
    }
}

TEST_F(Requests, UploadsGoInOrderPastAStalledOneAndOnlyACoveredOneIsDropped) {
    ASSERT_TRUE(device.Login());
    gateway.Stall("user_update");
    UploadAndForget(1);
    ASSERT_TRUE(device.RunUntil([&] { return !UploadedSaves().empty(); }));
    UploadAndForget(2);
    // Save 2 may be dropped because 3 brings a newer game. Save 3 has to stay, since its win count
    // is not repeated by 4, and 4 has to stay because a target waits for its result.
    UploadAndForget(3, {.wins = 1});
    device->SaveGameData("4");
    device.Gamble().UploadGambleData(device.Target(), {});
    UploadAndForget(5);
    device.engine.Run(9);
    EXPECT_EQ(UploadedSaves(), std::vector{1});

    // 9 and 1.1 seconds pass the limit of 10, so upload 1 times out and makes way for 3, which is
    // held in turn.
    device.engine.Run(1.1F);
    ASSERT_TRUE(device.RunUntil([&] { return UploadedSaves().size() == 2; }));
    gateway.Release();
    EXPECT_TRUE(device.Take<bool>());
    ASSERT_TRUE(device.RunUntil([&] { return UploadedSaves().size() == 4; }));
    EXPECT_EQ(UploadedSaves(), (std::vector{1, 3, 4, 5}));
}

TEST_F(Requests, AnUploadThatTheServerIsTooBusyForKeepsItsPlace) {
    ASSERT_TRUE(device.Login());
    gateway.Busy("user_update", 2);
    UploadAndForget(1);
    ASSERT_TRUE(device.RunUntil([&] { return !UploadedSaves().empty(); }));
    UploadAndForget(2, {.wins = 1});
    ASSERT_TRUE(device.RunUntil([&] { return UploadedSaves().size() == 4; }));
    // Upload 1 is refused twice and sent again each time, so it arrives three times before 2 gets
    // its turn.
    EXPECT_EQ(UploadedSaves(), (std::vector{1, 1, 1, 2}));
}

TEST_F(Requests, QuittingSendsTheLastUploadAndDoesNotHangOnAStalledServer) {
    ASSERT_TRUE(device.Login());
    gateway.Stall("user_update");
    for (const int save : {1, 2, 3}) UploadAndForget(save);
    ASSERT_TRUE(device.RunUntil([&] { return !UploadedSaves().empty(); }));
    // Upload 1 is still held here, so the restart must give up on it. Of the two that wait, 3
    // covers 2 and is the only one sent.
    device.Restart();
    ASSERT_TRUE(device.RunUntil([&] { return UploadedSaves().size() == 2; }));
    EXPECT_EQ(UploadedSaves(), (std::vector{1, 3}));
}

}  // namespace
}  // namespace vintrel::testing
