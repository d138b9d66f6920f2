/*
 * Drives the game round after round and gathers what that costs in objects, memory and frame time.
 * Play makes one Sitting, whose PlayRound takes a seat if there is none, follows the hints under
 * an audit, and then answers the boxes that lead on from the score sheet. Play keeps the footprint
 * of an early round, and CheckGrowth compares the last one with it at the end. Frame times come by
 * another path, through the player's onFrame hook, for as long as the Sitting lives.
 */
#include "drive/play.h"

#include <algorithm>
#include <fstream>

#include <fmt/core.h>
#include <unistd.h>

#include "app/game.h"
#include "drive/audit.h"
#include "drive/game_over_steps.h"
#include "drive/player.h"
#include "drive/steps.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "record/rooms.h"

namespace drive {
namespace {

using game::Answer;
using game::CurrentScene;

constexpr int kFastestSpeed = 2;
/// The first tenth of a shorter run may not have shown every picture yet.
constexpr int kRoundsToJudgeMemory = 300;
/// For the allocator's whims, and the glyphs of names not seen before.
constexpr std::size_t kMemorySlack = 2 << 20;

PlayReport::Footprint Measure(const Player& player) {
    return {player.Engine().GetWorld().ObjectCount(), ResidentBytes()};
}

/// One run of games, with the choices of somebody who mostly wants to play on.
class Sitting {
public:
    Sitting(Player& player, std::uint64_t seed) : player_(player), hub_(player.Hub()), choices_(seed) {
        // The hook holds this object's address, which is why a Sitting cannot be copied and
        // unhooks itself when it ends.
        player_.onFrame = [this](double seconds) { Time(seconds); };
    }
    Sitting(const Sitting&) = delete;
    Sitting& operator=(const Sitting&) = delete;
    ~Sitting() { player_.onFrame = nullptr; }

    void PlayRound() {
        if (hub_.currentScene != CurrentScene::Gameplay && hub_.destinationScene != CurrentScene::Gameplay)
            TakeSeat();
        WaitForDeal(player_);
        report.highestRoom = std::max(report.highestRoom, hub_.currentLevel);
        report.raises += Table(player_).currentBetCounts > 0;

        const Audit audit(player_);
        FollowHints(player_);
        ReadSheet(player_);
        audit.Close();
        ++report.rounds;
        report.wins += Table(player_).didPlayerWin;
        // Measured at the same point of each round, before the boxes are answered, so that the
        // footprints can be compared.
        report.last = Measure(player_);
        GoOn();
    }

    PlayReport report;

private:
    bool Chance(int percent) { return choices_.Range(0, 100) < percent; }

    // A frame on the game-over screen still belongs to the round while the destination is
    // Gameplay; once another destination is set, it counts as elsewhere.
    void Time(double seconds) {
        const bool inRound =
            hub_.destinationScene == CurrentScene::Gameplay &&
            (hub_.currentScene == CurrentScene::Gameplay || hub_.currentScene == CurrentScene::GameOver);
        PlayReport::Frame& slowest = inRound ? report.slowestInRound : report.slowestElsewhere;
        if (seconds > slowest.seconds)
            slowest = {seconds, fmt::format("{}, {}", NameOf(hub_.currentScene), NameOf(hub_.sceneState))};
    }

    void TakeSeat() {
        ReachMenu(player_);
        if (hub_.gameSave.Currency < record::Room(1).condition)
            hub_.gameSave.Currency = record::kStartingCoins;
        ++report.sittings;
        player_.Tap("btn_menu_Play");
        player_.WaitFor(CurrentScene::Level);
        player_.Tap(fmt::format("{}/btn_Level", record::CurrentLevel(hub_.gameSave.Currency)));
        // The first seat asks whether the player knows the rules.
        if (hub_.messages.Showing()) AnswerBox(player_, Answer::Yes);
    }

    void GoOn() {
        player_.Tap("btn_Next");
        player_.WaitForBox();
        while (const game::Message* box = hub_.messages.Showing()) {
            const bool isOffer = box->kind == game::BoxKind::AdOffer;
            // A box with a single button is answered No without drawing a random number.
            const bool yes = box->buttons.size() > 1 && Chance(isOffer ? 30 : 80);
            AnswerBox(player_, yes ? Answer::Yes : Answer::No);
            if (isOffer && yes) WatchAdvertisement();
            // Another box is due after an offer, whatever the answer. Without this wait the loop
            // could see no box and end too early.
            if (isOffer) player_.WaitForBox();
        }
    }

    void WatchAdvertisement() {
        const double coins = hub_.gameSave.Currency;
        ++report.advertisements;
        // The reward is noticed by the balance rising above what it was before. The 70 seconds are
        // virtual ones, counted in frames.
        player_.WaitUntil(
            "the advertisement's reward", [&] { return hub_.gameSave.Currency > coins; }, 70);
        if (player_.Game().Host().ShowsPanel()) player_.Back();
    }

    Player& player_;
    game::GameManager& hub_;
    engine::Random choices_;
};

}  // namespace

// The first two fields of statm are the total and the resident size in pages: 25,600 resident
// pages of 4096 bytes make 100 MiB. If the file cannot be opened, the result is 0.
std::size_t ResidentBytes() {
    std::size_t pages = 0;
    std::size_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

std::string PlayReport::Text() const {
    constexpr double kMebibyte = 1 << 20;
    return fmt::format(
        "{} rounds in {} sittings, up to room {}: {} won, {} at a raised stake, {} advertisements\n"
        "objects: {} after the first tenth, {} at the end\n"
        "resident memory: {:.1f} MiB after the first tenth, {:.1f} MiB at the end\n"
        "slowest update in thread CPU time: {:.2f} ms in a round ({}), {:.2f} ms elsewhere ({})\n",
        rounds, sittings, highestRoom, wins, raises, advertisements, settled.objects, last.objects,
        static_cast<double>(settled.residentBytes) / kMebibyte,
        static_cast<double>(last.residentBytes) / kMebibyte, slowestInRound.seconds * 1000,
        slowestInRound.place, slowestElsewhere.seconds * 1000, slowestElsewhere.place);
}

// The object count has no slack: one more than in the settled round is a Failure, however short
// the run. Memory may grow by 2 MiB, and is not judged at all below 300 rounds.
void PlayReport::CheckGrowth() const {
    if (last.objects > settled.objects) throw Failure("the objects grew in number\n" + Text());
    if (rounds >= kRoundsToJudgeMemory && last.residentBytes > settled.residentBytes + kMemorySlack)
        throw Failure("the memory grew\n" + Text());
}

PlayReport Play(Player& player, int rounds, std::uint64_t seed) {
    player.Save().GameSpeed = kFastestSpeed;
    Sitting sitting(player, seed);
    for (int round = 0; round < rounds; ++round) {
        try {
            sitting.PlayRound();
        } catch (const Failure& failure) {
            throw Failure(fmt::format("round {}: {}", round + 1, failure.what()));
        }
        // Rounds count from 0 here, so a run of 300 settles after its 31st round and a run of
        // fewer than ten after its first. In a run of one round both footprints are the same, and
        // nothing can have grown.
        if (round == rounds / 10) sitting.report.settled = sitting.report.last;
    }

    sitting.report.CheckGrowth();
    return sitting.report;
}

}  // namespace drive
