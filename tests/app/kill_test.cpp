#include <array>
#include <csignal>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/player.h"
#include "game/hub/wallet.h"

namespace app {
namespace {

/// Gains a diamond and a coin in every frame, and writes the diamonds to `pipe` once they are saved.
[[noreturn]] void SaveForEver(const std::filesystem::path& folder, int pipe) try {
    drive::Player player({.dataFolder = folder});
    player.WaitFor(game::CurrentScene::Menu);
    record::GameSave& save = player.Save();
    while (write(pipe, &save.Diamond, sizeof save.Diamond) > 0) {
        player.Step();
        ++save.Currency;
        DiamondUpdate(player.Hub(), 1, game::Save::Yes);
    }
    _exit(1);
} catch (...) {
    _exit(1);
}

/// Kills a game `delay` after it has reached the menu, and returns the last diamonds that it confirmed.
int KillAGame(const std::filesystem::path& folder, std::chrono::microseconds delay) {
    std::array<int, 2> ends{};
    const pid_t game = pipe(ends.data()) == 0 ? fork() : -1;
    if (game < 0) throw std::runtime_error("No process to kill");
    if (game == 0) SaveForEver(folder, ends[1]);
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

// POMQUILL_GAME_KILLS sets how often the game is killed.
TEST(Game, StartsWithTheLastFinishedSaveWhenKilled) {
    const char* setting = std::getenv("POMQUILL_GAME_KILLS");
    const engine::TemporaryFolder folder;
    std::mt19937 random(1);
    int diamonds = 0;
    for (int left = setting ? std::stoi(setting) : 2; left > 0; --left) {
        const int confirmed = KillAGame(folder.Path(), std::chrono::microseconds(random() % 150'000));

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

}  // namespace
}  // namespace app
