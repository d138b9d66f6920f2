/*
 * Checks the host's platform services: sign-in, network state, notifications, sharing, opening
 * addresses and logging. Most tests call the host and then read the replies, the panel texts or
 * the clipboard. Others look at the files it leaves in the engine's data folder. Time is moved
 * either by running frames or by advancing engine.clock, which lets notifications fall due without
 * running the frames between.
 */
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "host/services/journal.h"
#include "host_fixture.h"
#include "server/server.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::Not;

using PlatformTest = HostTest;

// The reply is "id,name," so the comma in "Lee, Ann" has to go, or it would read as another field.
// After a restart without a name, the same 32 digits come back followed by ",,".
TEST_F(PlatformTest, SignsInWithOnePrivateIdForEachInstallation) {
    Restart(R"({"playerName": "Lee, Ann"})");
    host->LoginGPGS(kReply, kFailure);
    const std::string first = Answers().at(0);
    EXPECT_THAT(first, MatchesRegex("[0-9a-f]{32},Lee Ann,"));
    EXPECT_THAT(first, Not(HasSubstr(host->GetIMEI())));
    EXPECT_TRUE(host->IsLoginGPGS());
    host->LogoutGPGS();
    EXPECT_FALSE(host->IsLoginGPGS());

    Restart();
    host->LoginGPGS(kReply, kFailure);
    EXPECT_THAT(Answers(), ElementsAre(first.substr(0, 32) + ",,"));

    // A second engine stands for another installation, so its device id must differ.
    engine::testing::TestEngine elsewhere;
    EXPECT_NE(DesktopHost(*elsewhere, {}).GetIMEI(), host->GetIMEI());
}

TEST_F(PlatformTest, ItsIdsOutliveTheSettingsStore) {
    host->LoginGPGS(kReply, kFailure);
    const std::string first = Answers().at(0);
    EXPECT_FALSE(host->FoundIdentityAgain());
    const std::string device = host->GetIMEI();

    // With both settings deleted, the restarted host can only give the same ids by finding them
    // somewhere other than the settings store.
    for (const char* key : {"host.deviceId", "host.playerId"}) engine->GetSettings().DeleteKey(key);
    Restart();
    host->LoginGPGS(kReply, kFailure);
    EXPECT_EQ(Answers().at(0), first);
    EXPECT_EQ(host->GetIMEI(), device);
    EXPECT_TRUE(host->FoundIdentityAgain());
}

// Each request keeps the conduct in force when it was made: the sign-in and the purchase still
// answer late and fail after the conduct has changed to silent. Answers lets only half a second
// pass, less than the two seconds of delay, so the first check finds nothing. The friends query,
// made while silent, is never answered.
TEST_F(PlatformTest, CanBeToldToAnswerLateToFailOrToKeepSilent) {
    host->SetConduct({.lateSeconds = 2, .failing = true, .offline = true});
    EXPECT_FALSE(host->HasNetwork());
    host->LoginGPGS(kReply, kFailure);
    host->IABPurchase(kReply, "pile");
    host->SetConduct({.silent = true});
    host->QueryGPGSFriends(kReply);
    EXPECT_THAT(Answers(), IsEmpty());
    engine.Run(2);
    EXPECT_THAT(Answers(), ElementsAre("failure", "false<sp>-<sp>pile"));
}

TEST_F(PlatformTest, FollowsASharedServerDownAndUpAgain) {
    EXPECT_TRUE(host->HasNetwork());
    const server::Options options{.database = ":memory:", .hashKey = kHashKey};
    auto server = std::make_unique<server::Server>(options);
    // The port is kept so that the second server can listen at the address the host already has.
    const int port = server->Port();
    Restart("{}", server->Url());
    // Runs the engine until the host reports the wanted state, within a limit of 20, since a
    // change is not noticed at once.
    const auto comesTo = [&](bool up) {
        return engine.RunUntil([&] { return host->HasNetwork() == up; }, 20);
    };

    EXPECT_TRUE(comesTo(true));
    server.reset();
    EXPECT_TRUE(comesTo(false));
    server = std::make_unique<server::Server>(options, server::Listener{.port = port});
    EXPECT_TRUE(comesTo(true));

    Restart("{}", "http://127.0.0.1:1/");
    EXPECT_FALSE(host->HasNetwork());
}

// The second registration of "chest" replaces the first, which would have been due at 50 seconds.
// At 90 seconds nothing shows, and at 110 "Daily" is due.
TEST_F(PlatformTest, NotificationsShowWhenDueAndTakeNoInput) {
    host->RegisterNotification("chest", "icon", "Pomquill", "Replaced", 50, 0);
    host->RegisterNotification("chest", "icon", "Pomquill", "Daily", 100, 1000);
    host->ScheduleNotification(7, 0, "Pomquill", "Cancelled", 10);
    host->CancelNotification(7);
    engine.clock.Advance(90);
    EXPECT_FALSE(Shown("Toast"));

    // The step of 5000 seconds spans several repeats of 1000, yet one toast shows and is gone
    // after five seconds.
    for (const int seconds : {20, 5000}) {
        engine.clock.Advance(seconds);
        EXPECT_EQ(TextAt("Toast/Text"), "Daily");
        Back();
        engine.Run(5);
        EXPECT_FALSE(Shown("Toast"));
    }
    // Both presses of the back key were made while a toast was up, and both reached the game.
    EXPECT_EQ(inputSeen, 2);

    host->ToastMessage("Saved", false);
    EXPECT_EQ(TextAt("Toast/Alone"), "Saved");
}

// Both shares use the same source path, which is overwritten in between. The first saved place
// must still hold "first", so each share needs a copy of its own.
TEST_F(PlatformTest, SharingKeepsEachPictureAndSaysWhere) {
    const fs::path picture = engine->GetFolders().data / "share.png";
    Texts places;
    for (const char* content : {"first", "second"}) {
        ASSERT_TRUE(engine::WriteFile(picture, content));
        host->Share("Title", "I won", picture);
        places.push_back(TextAt("Message/Window/Detail/Text"));
        Tap("Message/Window/OK");
    }
    EXPECT_EQ(engine::ReadFile(places[0]), "first");
    EXPECT_EQ(engine::ReadFile(places[1]), "second");
    EXPECT_EQ(engine->GetDisplay().Clipboard(), "Title\nI won");

    host->Share("Title", "I won", "/no/such/picture.png");
    EXPECT_THAT(TextAt("Message/Window/Alone"), HasSubstr("could not be saved"));
}

TEST_F(PlatformTest, AnAddressThatDoesNotOpenIsShown) {
    host->Support("Ann", "30,000", "400");
    EXPECT_THAT(TextAt("Message/Window/Text"), HasSubstr("No support address"));
    EXPECT_EQ(engine->GetDisplay().Clipboard(), "Ann · 30,000 coins · 400 diamonds");

    // The market address is replaced by the configured store address, which is then shown in the
    // message.
    Restart(R"({"storeAddress": "https://example.org/get"})");
    host->OpenAddress("market://details?id=pomquill");
    EXPECT_EQ(TextAt("Message/Window/Detail/Text"), "https://example.org/get");
}

// The 600 reports carry 3,000,000 characters in all, yet just two log files may remain, each
// within kMaxFileBytes and open to its owner alone. The line break inside the last report becomes
// a space, so one report cannot pass for two lines.
TEST_F(PlatformTest, ReportsGoToAPrivateLogOfBoundedSize) {
    for (int count = 0; count < 600; ++count) host->ReportCrash("crash", std::string(5000, 'x'));
    host->GPGSReportProgress("played_10\nforged line");

    int files = 0;
    for (const auto& entry : fs::directory_iterator(engine->GetFolders().data)) {
        if (entry.path().extension() != ".log") continue;
        ++files;
        EXPECT_LE(entry.file_size(), Journal::kMaxFileBytes);
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_EQ(files, 2);
    EXPECT_THAT(engine::ReadFile(engine->GetFolders().data / "host.log").value(),
                ::testing::EndsWith("achievement: played_10 forged line\n"));
}

}  // namespace
}  // namespace host
