#include <array>
#include <csignal>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/player.h"
#include "drive/steps.h"
#include "game/hub/wallet.h"
#include "vintrel/vintrel_gamble.h"

namespace app {
namespace {

/// Plays on the folder until it is killed, writing the diamonds to `pipe` once they are saved.
using Play = void (*)(drive::Player& player, int pipe);

/// Gains a diamond and a coin in every frame.
void SaveForEver(drive::Player& player, int pipe) {
    record::GameSave& save = player.Save();
    while (write(pipe, &save.Diamond, sizeof save.Diamond) > 0) {
        player.Step();
        ++save.Currency;
        DiamondUpdate(player.Hub(), 1, game::Save::Yes);
    }
}

/// Opens the chest, and plays on while its answer comes and is paid.
void OpenTheChest(drive::Player& player, int pipe) {
    player.Tap("btn_menu_ChestPage");
    player.WaitFor(game::CurrentScene::Chest);
    if (write(pipe, &player.Save().Diamond, sizeof(int)) <= 0) return;
    player.Tap("Chest_Close");
    while (write(pipe, &player.Save().Diamond, sizeof(int)) > 0) player.Step();
}

/// Opens the chest, and waits to be killed once the server has answered and before the game has heard it.
void HoldTheChestsAnswer(drive::Player& player, int pipe) {
    player.Tap("btn_menu_ChestPage");
    player.WaitFor(game::CurrentScene::Chest);
    player.Tap("Chest_Close");
    if (!player.Engine().GetWeb().WaitUntilIdle(std::chrono::seconds(30))) return;
    if (write(pipe, &player.Save().Diamond, sizeof(int)) <= 0) return;
    for (;;) pause();
}

[[noreturn]] void PlayForEver(const std::filesystem::path& folder, int pipe, Play play) try {
    drive::Player player({.dataFolder = folder});
    player.WaitFor(game::CurrentScene::Menu);
    play(player, pipe);
    _exit(1);
} catch (...) {
    _exit(1);
}

/// Kills a game `delay` after it has first written, and returns the last diamonds that it confirmed.
int KillAGame(const std::filesystem::path& folder, std::chrono::microseconds delay, Play play) {
    std::array<int, 2> ends{};
    const pid_t game = pipe(ends.data()) == 0 ? fork() : -1;
    if (game < 0) throw std::runtime_error("No process to kill");
    if (game == 0) PlayForEver(folder, ends[1], play);
    close(ends[1]);

    int confirmed = 0;
    const auto next = [&] { return read(ends[0], &confirmed, sizeof confirmed) > 0; };
    EXPECT_TRUE(next());
    std::this_thread::sleep_for(delay);
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    while (next()) continue;
    close(ends[0]);
    return confirmed;
}

int Kills() {
    const char* setting = std::getenv("POMQUILL_GAME_KILLS");
    return setting ? std::stoi(setting) : 2;
}

// POMQUILL_GAME_KILLS sets how often the game is killed.
TEST(Game, StartsWithTheLastFinishedSaveWhenKilled) {
    const engine::TemporaryFolder folder;
    std::mt19937 random(1);
    int diamonds = 0;
    for (int left = Kills(); left > 0; --left) {
        const int confirmed =
            KillAGame(folder.Path(), std::chrono::microseconds(random() % 150'000), SaveForEver);

        drive::Player player({.dataFolder = folder.Path()});
        player.WaitFor(game::CurrentScene::Menu);
        // The save that was under way may have been finished without a word.
        diamonds = player.Save().Diamond;
        ASSERT_TRUE(diamonds == confirmed || diamonds == confirmed + 1)
            << confirmed << " confirmed, " << diamonds << " stored";
        ASSERT_EQ(player.Save().Currency, record::kStartingCoins + diamonds);
    }
    RecordProperty("saves", diamonds);
}

// Killed before the request goes, while the server grants, or as the answer is paid, the game pays
// exactly what the server granted, and a later start pays nothing more. Every other kill comes while
// the answer is on its way, which random moments seldom hit.
TEST(Game, PaysAChestOnceWhenKilled) {
    std::mt19937 random(2);
    int paid = 0;
    for (int left = Kills(); left > 0; --left) {
        const engine::TemporaryFolder folder;
        if (left % 2 == 0) {
            KillAGame(folder.Path(), std::chrono::microseconds(0), HoldTheChestsAnswer);
        } else {
            KillAGame(folder.Path(), std::chrono::microseconds(random() % 8'000), OpenTheChest);
        }
        drive::Player player({.dataFolder = folder.Path()});
        for (int start = 0; start < 2; ++start) {
            drive::ReachMenu(player);
            const bool granted = player.Hub().Gamble().TreasureCooldown() > 0;
            ASSERT_EQ(player.Save().Currency, granted ? 43'000 : 30'000) << "start " << start;
            paid += granted && start == 0 ? 1 : 0;
            player.Restart();
        }
    }
    RecordProperty("paid", paid);
}

}  // namespace
}  // namespace app
