/*
 * Starts whole games through drive::Player and checks what survives a restart, a lost server, a
 * full disk or a broken configuration. State passes from one start to the next through the data
 * folder, so a player has to be gone before another opens the same folder, except where the
 * refusal itself is tested. Shared servers run inside the test process with a database in memory.
 * FullDisk limits that whole process, and is therefore held in a block around just the steps that
 * should fail.
 */
#include "app/game.h"

#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "drive/player.h"
#include "drive/steps.h"
#include "engine/storage/files.h"
#include "game/hub/wallet.h"
#include "server/server.h"
#include "vintrel/vintrel.h"

namespace app {
namespace {

using game::CurrentScene;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* kHashKey = "a key for tests";

Configuration SharedServerAt(std::string url) {
    return {.backendUrl = std::move(url), .game = {.projectHashKey = kHashKey}};
}

/// Plays long enough to gain some diamonds, and returns how many the player then has.
int PlayAndGain(const drive::PlayerSetup& setup, int diamonds) {
    // The player ends with this function, so a later call on the same setup starts from what was
    // stored. The result is the total and not the gain.
    drive::Player player(setup);
    player.WaitFor(CurrentScene::Menu);
    player.Save().HasAskDoubleCoin = true;
    DiamondUpdate(player.Hub(), diamonds, game::Save::Yes);
    return player.Save().Diamond;
}

/// No file can grow, or none past the room given, while it lives.
class FullDisk {
public:
    // Writing past the limit raises SIGXFSZ, which would kill the test process; with the signal
    // ignored the write fails with an error that the game can handle.
    explicit FullDisk(rlim_t room = 0) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        // Only the soft limit drops. The hard one stays, as a process without privileges could not
        // raise it again in the destructor.
        const rlimit none{room, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit is lifted before the old handler returns, so that no write in between can meet
        // the limit with the signal active.
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit limit_{};
};

TEST(Game, EachBackendHasARecordOfItsOwn) {
    const engine::TemporaryFolder folder;
    const server::Server shared({.database = ":memory:", .hashKey = kHashKey});

    EXPECT_EQ(PlayAndGain({.dataFolder = folder.Path()}, 7), 7);
    EXPECT_EQ(PlayAndGain({SharedServerAt(shared.Url()), folder.Path()}, 100), 100);
    // 7 + 1 = 8 shows that the 100 gained on the shared server, in the same folder, did not get
    // into the embedded server's record.
    EXPECT_EQ(PlayAndGain({.dataFolder = folder.Path()}, 1), 8);
}

TEST(Game, AKnownPlayerBootsAndSavesWithTheSharedServerDown) {
    const engine::TemporaryFolder folder;
    // Optional, so that the test can shut the server down halfway while `setup` keeps its address.
    std::optional<server::Server> shared(server::Options{.database = ":memory:", .hashKey = kHashKey});
    const drive::PlayerSetup setup{SharedServerAt(shared->Url()), folder.Path()};
    PlayAndGain(setup, 5);

    shared.reset();
    // This start and the next find no server. The 10 at the end is 5 gained with it and 5 without,
    // so the second gain must have been kept on the device.
    PlayAndGain(setup, 5);
    drive::Player player(setup);
    player.WaitFor(CurrentScene::Menu);
    EXPECT_EQ(player.Save().Diamond, 10);
}

TEST(Game, AServerAtTheGamesOwnVersionAsksForNoUpdate) {
    // Both versions equal the game's own, the edge at which it is neither too old to play nor
    // behind the latest.
    const server::Server shared({.database = ":memory:",
                                 .hashKey = kHashKey,
                                 .minimumVersion = POMQUILL_VERSION_CODE,
                                 .latestVersion = POMQUILL_VERSION_CODE});
    drive::Player player({SharedServerAt(shared.Url())});
    player.WaitFor(CurrentScene::Menu);
    EXPECT_FALSE(player.Hub().messages.Showing());
}

TEST(Game, AFullDiskIsToldOnceAndLeavingCatchesUp) {
    drive::Player player;
    player.WaitFor(CurrentScene::Menu);
    game::Messages& messages = player.Hub().messages;
    {
        const FullDisk full;
        // Three saves fail, yet a single Dismiss must leave no box showing. The diamonds still
        // count in memory.
        for (int save = 0; save < 3; ++save) DiamondUpdate(player.Hub(), 1, game::Save::Yes);
    }
    ASSERT_TRUE(messages.Showing());
    EXPECT_THAT(messages.Showing()->text, HasSubstr("could not be saved"));
    messages.Dismiss();
    EXPECT_FALSE(messages.Showing());

    // The disk has room again, so leaving can write the 3 diamonds that the failed saves could
    // not.
    player.Restart();
    player.WaitFor(CurrentScene::Menu);
    EXPECT_EQ(player.Save().Diamond, 3);
}

// Closing the box of a start that could not keep an unreadable game aside would quit the game, so the
// back key leaves that choice to the player.
TEST(Game, TheBackKeyQuitsNoStartThatCouldNotKeepAGameAside) {
    const engine::TemporaryFolder folder;
    const drive::PlayerSetup setup{.dataFolder = folder.Path()};
    {
        drive::Player player(setup);
        player.WaitFor(CurrentScene::Menu);
        // Leaves a game that cannot be parsed, which the next start has to keep aside before it
        // goes on.
        player.Hub().Backend().ChangeGameFile([](vintrel::FileData& file) { file.gameData = "no game"; });
    }
    drive::Player player(setup);
    {
        // The disk fills up after the player is constructed, so the stores are already open and
        // the failure falls on keeping the game aside.
        const FullDisk full;
        player.WaitForBox();
        EXPECT_THAT(player.Hub().messages.Showing()->text, HasSubstr("could not be saved"));
        player.Back();
        // Gives a quit the time to show, so that the check below does not pass merely by coming
        // too early.
        player.Wait(1);
        EXPECT_FALSE(player.Engine().QuitRequested());
        ASSERT_TRUE(player.Hub().messages.Showing());
    }
    // The limit is gone by now, so this answer lets the start try again, and the file checked
    // below gets written.
    player.Hub().messages.AnswerInterruption(game::Answer::Yes);
    drive::ReachMenu(player);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "unreadable-save.txt"));
}

// Another installation's game in the store may be neither taken for this one's, and uploaded over this
// one's account, nor dropped; with no room to keep it aside the game does not start, and a later start
// with room still finds it.
TEST(Game, AnotherInstallationsGameThatCannotBeKeptAsideStopsTheStart) {
    const engine::TemporaryFolder folder;
    const drive::PlayerSetup setup{.dataFolder = folder.Path()};
    {
        drive::Player player(setup);
        player.WaitFor(CurrentScene::Menu);
        // A record larger than any file that the start writes, so that a disk too full for its copy
        // still lets the store be opened.
        player.Hub().Backend().AddAppendData("ballast", {{"text", std::string(std::size_t{1} << 20U, 'x')}});
        // With another id in the settings, the next start takes the stored game for one from
        // elsewhere.
        player.Engine().GetSettings().SetString("host.playerId", "another installation");
    }
    {
        // The room is 512 KiB, half of the 1 MiB ballast: a copy of the record cannot fit, while
        // smaller files can still be written.
        const FullDisk full(std::size_t{512} << 10U);
        EXPECT_THAT([&] { drive::Player{setup}; },
                    ThrowsMessage<engine::StartUpError>(HasSubstr("another installation")));
    }
    drive::Player player(setup);
    // The same folder with room again: the start gets as far as a box, and the copy exists, so the
    // refused start lost nothing.
    player.WaitForBox();
    EXPECT_TRUE(player.Shows("another installation"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "record-copy.json"));
}

TEST(Game, QuittingBetweenBuyAndItsAnswerKeepsTheGoods) {
    drive::Player player;
    player.WaitFor(CurrentScene::Menu);
    player.Save().HasAskDoubleCoin = true;
    player.Hub().store.Purchase(1);
    // Set before the tap, so that the shop's answer is still far off when the player leaves.
    player.Game().Host().SetConduct({.lateSeconds = 600});
    player.Tap("TestStore/Window/Buy");
    // Without this the last check would prove little, as the goods might have arrived before the
    // restart.
    ASSERT_EQ(player.Save().Diamond, 0);

    player.Restart();
    player.WaitFor(CurrentScene::Menu);
    EXPECT_GT(player.Save().Diamond, 0);
}

TEST(Game, RefusesToStartWithAReason) {
    // Stays alive through the test, since the third case is refused for starting in a folder that
    // a running player uses.
    const drive::Player first;
    const std::pair<drive::PlayerSetup, const char*> cases[] = {
        {{SharedServerAt("file:///etc/passwd")}, "http://"},
        {{{.backendUrl = "https://example.org"}}, "POMQUILL_HASH_KEY"},
        {{.dataFolder = first.DataFolder()}, first.DataFolder().c_str()},
    };
    for (const auto& [setup, reason] : cases)
        EXPECT_THAT([&] { drive::Player{setup}; }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
}

TEST(Configuration, IsOptionalAndNamesWhatIsWrong) {
    const engine::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / kConfigurationFile;
    // Each call overwrites the same file, so every text is read alone.
    const auto read = [&](std::string_view text) {
        EXPECT_TRUE(engine::WriteFile(file, text));
        return ReadConfiguration(file);
    };
    // Nothing has been written yet, so this reads the defaults.
    EXPECT_EQ(ReadConfiguration(file).game.appKey, "pomquill_tw");
    EXPECT_EQ(read(R"({"backend": "http://club", "hashKey": "k"})").game.projectHashKey, "k");

    // The cases are broken JSON, an unknown key, a value of the wrong type and a list of the wrong
    // length. The second differs from the valid hashKey only in case, so a misspelt key is refused
    // by name and not skipped.
    const std::pair<const char*, const char*> cases[] = {{"{", "config.json"},
                                                         {R"({"hashkey": "k"})", "hashkey"},
                                                         {R"({"backend": 7})", "backend"},
                                                         {R"({"achievements": []})", "eight"}};
    for (const auto& [text, reason] : cases)
        EXPECT_THAT([&] { read(text); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
}

}  // namespace
}  // namespace app
