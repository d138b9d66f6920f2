#include <array>
#include <csignal>
#include <functional>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data_folder.h"
#include "drive/player.h"

// The boxes that tell of a copy kept aside are owed until the player has answered them.
namespace app {
namespace {

namespace fs = std::filesystem;
using game::CurrentScene;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

/// Starts the game in a process of its own, and kills it once a box shows.
void KillAtTheBox(const drive::PlayerSetup& setup) {
    std::array<int, 2> ends{};
    const pid_t game = pipe(ends.data()) == 0 ? fork() : -1;
    ASSERT_GE(game, 0);
    if (game == 0) {
        try {
            drive::Player player(setup);
            player.WaitForBox();
            const char shown = 1;
            if (write(ends[1], &shown, 1) == 1) pause();
        } catch (...) {
        }
        _exit(1);
    }
    close(ends[1]);
    char shown = 0;
    EXPECT_EQ(read(ends[0], &shown, 1), 1) << "no box showed";
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    close(ends[0]);
}

// The start that sets another installation's record aside may end before its box shows, as when the
// player quits at a server out of reach, or the game is killed: the next start tells of it then.
TEST(Game, AnotherStoresRecordSetAsideIsToldOfThoughTheStartEndedBeforeItsBox) {
    const engine::TemporaryFolder temporary;
    drive::PlayerSetup setup{.dataFolder = temporary.Path() / "game"};
    setup.configuration.host.playerName = "Ann Lee";
    LeaveAnotherStoresJournal(setup, temporary.Path() / "other");
    { const drive::Player ended(setup); }
    for (int start = 0; start < 2; ++start) {
        drive::Player player(setup);
        if (start == 0) {
            EXPECT_THAT(StartToMenu(player), ElementsAre(HasSubstr("another installation")));
        } else {
            EXPECT_THAT(StartToMenu(player), IsEmpty());
        }
    }
}

// A start may end while it shows the box that tells of a copy kept aside, when the copy is kept and the
// record replaced or uploaded already: the box stays owed until it has been answered.
TEST(Game, ABoxAboutACopyKeptAsideIsOwedUntilItIsAnswered) {
    const struct {
        const char* name;
        void (*leave)(const drive::PlayerSetup&, const fs::path&);
        const char* told;
    } copies[] = {
        {"an older copy on the device", LeaveAnOlderCopy, "older than\nthe server's copy"},
        {"a server copy that lost", LeaveAServerCopyThatLoses, "The server's copy holds games"},
        {"another store's journal", LeaveAnotherStoresJournal, "another installation"},
    };
    const struct {
        const char* name;
        std::function<void(const drive::PlayerSetup&)> end;
    } ends[] = {
        {"quit",
         [](const drive::PlayerSetup& setup) {
             drive::Player player(setup);
             player.WaitForBox();
         }},
        {"killed", KillAtTheBox},
    };
    for (const auto& copy : copies) {
        for (const auto& end : ends) {
            SCOPED_TRACE(std::string(copy.name) + ", " + end.name);
            const engine::TemporaryFolder temporary;
            drive::PlayerSetup setup{.dataFolder = temporary.Path() / "game"};
            setup.configuration.host.playerName = "Ann Lee";
            copy.leave(setup, temporary.Path() / "spare");
            end.end(setup);
            for (int start = 0; start < 2; ++start) {
                drive::Player player(setup);
                if (start == 0) {
                    EXPECT_THAT(StartToMenu(player), ElementsAre(HasSubstr(copy.told)));
                } else {
                    EXPECT_THAT(StartToMenu(player), IsEmpty());
                }
            }
        }
    }
}

}  // namespace
}  // namespace app
