#include <array>
#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "data_folder.h"
#include "drive/player.h"
#include "engine/storage/settings.h"
#include "server/server.h"

// The boxes that tell of a copy kept aside are owed until the player has answered them, and hide no other.
namespace app {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kSharedServerKey = "a key for tests";

/// A game's data folder, and, for a row that needs a server which can be out of reach at a start and
/// come back during it, the shared server that the game plays on.
struct Installation {
    explicit Installation(bool shared) {
        setup.dataFolder = temporary.Path() / "game";
        setup.configuration.host.playerName = "Ann Lee";
        if (!shared) return;
        options = server::Options{.database = temporary.Path() / "shared.db", .hashKey = kSharedServerKey};
        ServerBack();
        port = server->Port();
        setup.configuration.backendUrl = server->Url();
        setup.configuration.game.projectHashKey = kSharedServerKey;
    }

    void ServerBack() {
        if (options && !server) server.emplace(*options, server::Listener{.port = port});
    }

    /// The settings key of the game's record for its backend.
    std::string RecordKey() const {
        const std::string& url = setup.configuration.backendUrl;
        return url.empty() ? "Brisvane" : "Brisvane@" + url.substr(0, url.size() - 1);
    }

    engine::TemporaryFolder temporary;
    drive::PlayerSetup setup;
    fs::path spare = temporary.Path() / "spare";
    std::optional<server::Options> options;
    int port = 0;
    std::optional<server::Server> server;
};

/// Starts the game and waits for the box of the start.
std::unique_ptr<drive::Player> StartAtTheBox(Installation& installation) {
    auto player = std::make_unique<drive::Player>(installation.setup);
    player->WaitForBox();
    return player;
}

/// Leaves the server's copy played on while the device's was put back, and the server out of reach.
void LeaveAServerCopyToLoseInTheRun(Installation& installation) {
    {
        drive::Player player(installation.setup);
        StartToMenu(player);
        PlayGames(player, 1, 100);
    }
    Keep(installation.setup.dataFolder, installation.spare, {"settings.db"});
    {
        drive::Player player(installation.setup);
        StartToMenu(player);
        PlayGames(player, 3, 200);
    }
    PutBack(installation.spare, installation.setup.dataFolder, {"settings.db"});
    installation.server.reset();
}

/// Starts without the server, goes on apart from its copy and saves more often, until the server comes
/// back and the run weighs the copies.
std::unique_ptr<drive::Player> GoOnUntilTheServerComesBack(Installation& installation) {
    auto player = std::make_unique<drive::Player>(installation.setup);
    StartToMenu(*player);
    PlayGames(*player, 1, 300);
    for (int save = 0; save < 10; ++save) player->Hub().SaveGame();
    installation.ServerBack();
    player->WaitUntil(
        "the box of the run", [&] { return player->Hub().messages.Showing() != nullptr; }, 120);
    player->WaitForBox();
    return player;
}

struct KeptCopy {
    const char* name;
    std::function<void(Installation&)> leave;
    /// A part of the text of its box.
    const char* told;
    bool shared = false;
    std::unique_ptr<drive::Player> (*showBox)(Installation&) = StartAtTheBox;
};

/// Runs the start that shows the box in a process of its own, and kills it once the box shows.
void KillAtTheBox(const KeptCopy& copy, Installation& installation) {
    std::array<int, 2> ends{};
    const pid_t game = pipe(ends.data()) == 0 ? fork() : -1;
    ASSERT_GE(game, 0);
    if (game == 0) {
        try {
            const auto player = copy.showBox(installation);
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

/// Damages the record so that the next start sets it aside and brings the game back from the server.
void DamageTheRecord(const Installation& installation) {
    engine::Settings settings(installation.setup.dataFolder / "settings.db");
    ASSERT_TRUE(settings.SetString(installation.RecordKey(), "{\"gameData\": {"));
}

std::vector<KeptCopy> KeptCopies() {
    return {
        {"AnOlderCopyOnTheDevice", [](Installation& at) { LeaveAnOlderCopy(at.setup, at.spare); },
         "older than\nthe server's copy"},
        {"ADeviceCopyThatWentOnApart", [](Installation& at) { LeaveCopiesApart(at.setup, at.spare); },
         "holds games that\nthe server's copy lacks"},
        {"AServerCopyThatLost", [](Installation& at) { LeaveAServerCopyThatLoses(at.setup, at.spare); },
         "The server's copy holds games"},
        {"AnotherStoresJournal", [](Installation& at) { LeaveAnotherStoresJournal(at.setup, at.spare); },
         "another installation"},
        {"AServerCopyThatLostWhenTheServerCameBackInTheRun", LeaveAServerCopyToLoseInTheRun,
         "The server's copy holds games", true, GoOnUntilTheServerComesBack},
    };
}

// Each kind of copy is a test of its own, since each plays several games and starts many times.
class KeptCopyBox : public testing::TestWithParam<KeptCopy> {};

// A start may end before the box that tells of a copy kept aside, or while it shows, when the copy is kept
// and the record replaced or uploaded already, as when the player quits at a server out of reach or the
// game is killed: the box stays owed until it has been answered. A box owed from an earlier start tells
// nothing of this one, whose own box shows too.
TEST_P(KeptCopyBox, IsOwedUntilItIsAnswered) {
    const KeptCopy& copy = GetParam();
    const struct {
        const char* name;
        std::function<void(const KeptCopy&, Installation&)> end;
        /// A part of the text of the box that the next start owes besides.
        const char* alsoTold = nullptr;
        /// Whether the start ends before its box shows.
        bool beforeTheBox = false;
    } ends[] = {
        {"ended before its box",
         [](const KeptCopy&, Installation& at) { const drive::Player ended(at.setup); }, nullptr, true},
        {"quit at the box", [](const KeptCopy& shown, Installation& at) { shown.showBox(at); }},
        {"killed at the box", KillAtTheBox},
        {"killed at the box, and the record damaged then",
         [](const KeptCopy& shown, Installation& at) {
             KillAtTheBox(shown, at);
             DamageTheRecord(at);
         },
         "it was brought back from the server"},
    };
    for (const auto& end : ends) {
        // A run that ends before the server comes back has kept nothing aside.
        if (end.beforeTheBox && copy.showBox != StartAtTheBox) continue;
        SCOPED_TRACE(end.name);
        Installation installation(copy.shared);
        copy.leave(installation);
        end.end(copy, installation);
        installation.ServerBack();
        for (int start = 0; start < 2; ++start) {
            drive::Player player(installation.setup);
            const std::vector<std::string> told = StartToMenu(player);
            if (start > 0) {
                EXPECT_THAT(told, IsEmpty());
            } else if (end.alsoTold) {
                EXPECT_THAT(told, ElementsAre(HasSubstr(copy.told), HasSubstr(end.alsoTold)));
            } else {
                EXPECT_THAT(told, ElementsAre(HasSubstr(copy.told)));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Game, KeptCopyBox, testing::ValuesIn(KeptCopies()),
                         [](const testing::TestParamInfo<KeptCopy>& info) { return info.param.name; });

/// Leaves the box about a device copy kept aside owed, from a start quit at it, while the server's copy
/// plays on elsewhere; so that the next start keeps the device's, now older, aside as well.
void LeaveTwoDeviceCopies(Installation& installation) {
    const drive::PlayerSetup& setup = installation.setup;
    LeaveCopiesApart(setup, installation.spare);
    StartAtTheBox(installation);
    Keep(setup.dataFolder, installation.spare / "owed", {"settings.db"});
    {
        drive::Player elsewhere(setup);
        StartToMenu(elsewhere);
        PlayGames(elsewhere, 2, 400);
    }
    PutBack(installation.spare / "owed", setup.dataFolder, {"settings.db"});
}

/// Leaves a box owed in the form of a single setting, as the game wrote it before it kept a list.
void LeaveABoxOwedInTheSingleForm(Installation& installation) {
    {
        drive::Player player(installation.setup);
        StartToMenu(player);
    }
    engine::Settings settings(installation.setup.dataFolder / "settings.db");
    ASSERT_TRUE(settings.SetString("DeviceCopyUntold", "TEXT_ERROR_SAVEOLDER"));
}

struct OwedBoxes {
    const char* name;
    void (*leave)(Installation&);
    /// A part of the text of each box that the next start owes, in turn.
    std::vector<const char*> told;
};

class KeptCopyBoxes : public testing::TestWithParam<OwedBoxes> {};

// Each copy kept aside owes its own box until it has been answered, and none takes another's place.
TEST_P(KeptCopyBoxes, AreEachOwedUntilAnswered) {
    const OwedBoxes& owed = GetParam();
    Installation installation(false);
    owed.leave(installation);
    std::vector<testing::Matcher<const std::string&>> boxes;
    for (const char* told : owed.told) boxes.push_back(HasSubstr(told));
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        drive::Player player(installation.setup);
        const std::vector<std::string> told = StartToMenu(player);
        if (start == 0) {
            EXPECT_THAT(told, testing::ElementsAreArray(boxes));
        } else {
            EXPECT_THAT(told, IsEmpty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Game, KeptCopyBoxes,
                         testing::Values(OwedBoxes{"TwoDeviceCopiesAtTwoStarts",
                                                   LeaveTwoDeviceCopies,
                                                   {"holds games that\nthe server's copy lacks",
                                                    "older than\nthe server's copy"}},
                                         OwedBoxes{"OneOwedInTheSingleForm",
                                                   LeaveABoxOwedInTheSingleForm,
                                                   {"older than\nthe server's copy"}}),
                         [](const testing::TestParamInfo<OwedBoxes>& info) { return info.param.name; });

}  // namespace
}  // namespace app
