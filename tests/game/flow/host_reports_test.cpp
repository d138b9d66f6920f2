/*
 * Plays through the hub and then reads host.log from the player's data folder, so the checks cover
 * what reached the host, not what the game meant to send. Each test acts first, then filters the
 * log by a beginning such as "score: coins " and compares the remainders in order. The file is
 * read again at every call, so a check sees all that the log holds by then.
 */
#include <sstream>

#include "app/game.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "flow/flow_fixture.h"
#include "game/flow/log_router.h"
#include "game/hub/progress.h"
#include "game/hub/wallet.h"

namespace game {
namespace {

using testing::ElementsAre;

class HostReportsTest : public FlowTest {
protected:
    /// The lines of the host's log that have that beginning after their time, without it.
    std::vector<std::string> Reported(const std::string& beginning) const {
        std::istringstream log(engine::ReadFile(player.DataFolder() / "host.log").value());
        std::vector<std::string> rests;
        for (std::string line; std::getline(log, line);) {
            // The blank in front ties the match to the start of a word, and the 1 added below
            // skips it: " score: coins 60000" leaves "60000".
            const size_t at = line.find(" " + beginning);
            if (at != std::string::npos) rests.push_back(line.substr(at + 1 + beginning.size()));
        }
        return rests;
    }
};

TEST_F(HostReportsTest, EveryBalanceIsAScoreButAMilestoneIsPassedOnlyOnce) {
    for (const double coins : {60'000, 40'000, 600'000}) SetCurrency(Hub(), coins);

    EXPECT_THAT(Reported("score: coins "), ElementsAre("60000", "40000", "600000"));
    // 60,000 passes 5e4, 40,000 passes nothing, and 600,000 passes both 1e5 and 5e5, which gives
    // two events for one change. 5e4 is not repeated, although the balance had fallen below it in
    // between.
    EXPECT_THAT(Reported("event: game_money_reach_"), ElementsAre("5e4 60000", "1e5 600000", "5e5 600000"));
    EXPECT_EQ(player.Save().History_Max_Coin, 600'000);
}

TEST_F(HostReportsTest, EachGameUnlocksAllThatIsReachedWhileThePlatformIsSignedIn) {
    player.Save().Achievement_Played = 8;
    ReportProgress(Hub(), Achievement::Played, 1);
    ReportProgress(Hub(), Achievement::Wins, 1);
    ReportProgress(Hub(), Achievement::Played, 1);
    player.Game().Host().LogoutGPGS();
    ReportProgress(Hub(), Achievement::Played, 1);

    // From 8, the first game makes 9 and reaches the goal of 1; the next makes 10 and reports both
    // 1 and 10. The win adds no line, nor does the game after the logout.
    EXPECT_THAT(Reported("achievement: "), ElementsAre("played_1", "played_1", "played_10"));
}

TEST_F(HostReportsTest, OnlyExceptionsAreCrashesAndASecondRouterDoesNotRepeatThem) {
    const engine::Handle<engine::Object> second = player.Engine().GetWorld().Create("LogRouter");
    second->Add<LogRouter>(Hub());
    player.Step();
    // The second router's object is gone after one step, which leaves a single router to write the
    // exception below.
    EXPECT_FALSE(second);

    engine::Log& log = player.Engine().GetLog();
    log.Warning("slow");
    log.Error("wrong");
    log.Write({engine::LogType::Exception, "broken", "in Update"});
    EXPECT_THAT(Reported("crash: "), ElementsAre("broken in Update"));
}

}  // namespace
}  // namespace game
