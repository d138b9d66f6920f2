/*
 * Plays a random session that a seed can repeat. Run makes one gesture at a time, lets some time
 * pass and now and then restarts the game, moves its clock or changes how the server and host
 * behave. Meanwhile AfterFrame, installed as the player's frame callback, delivers network
 * answers, runs the checks and gathers the report. A failed check throws out of whatever step is
 * under way and ends the run. The random draws all stem from the seed, so adding or reordering one
 * changes every run that follows it.
 */
#include "drive/monkey/monkey.h"

#include <array>

#include <fmt/core.h>

#include "app/game.h"
#include "drive/crowd.h"
#include "drive/monkey/bad_line.h"
#include "drive/monkey/checks.h"
#include "drive/table_steps.h"
#include "engine/display.h"
#include "record/calendar.h"

namespace drive {
namespace {

using game::CurrentScene;
using game::Page;
using game::State;

constexpr int kCrowd = 6;
constexpr int kSecondsInADay = 86'400;
constexpr float kLongestFrame = 0.15F;

struct Door {
    CurrentScene screen;
    Page page;
};

/// What the work-in-progress panel stands in front of.
constexpr std::array kClosedDoors{
    Door{CurrentScene::Quest, Page::Daily},        Door{CurrentScene::Quest, Page::Achievement},
    Door{CurrentScene::Titles, Page::MainUpgrade}, Door{CurrentScene::Titles, Page::Titles},
    Door{CurrentScene::Titles, Page::CoinUpgrade}, Door{CurrentScene::Friend, Page::Daily}};

/// Odd seeds get a host that uses everything that it can be configured to do.
PlayerSetup Furnished(PlayerSetup setup) {
    if (setup.seed % 2 == 0) return setup;
    const host::Phrase words{"Words", "文字"};
    host::Config& host = setup.configuration.host;
    host.interstitials = host.rewardedInterstitials = true;
    host.offers = {{"small", words, 50}, {"large", words, 5000}};
    // Only odd seeds get this far, so seed % 4 is 1 or 3: seeds 3 and 7 set the last flag, 1 and 5
    // do not.
    host.lobbyMessage = {words, words, words, "large", setup.seed % 4 == 3};
    host.alert = words;
    return setup;
}

class Monkey {
public:
    Monkey(const PlayerSetup& setup, StepNotes note)
        : note_(std::move(note)),
          random_(~setup.seed),
          player_(Furnished(setup)),
          line_(player_, ~setup.seed - 1),
          whims_(player_, ~setup.seed - 2, std::bind_front(&Monkey::Note, this)) {
        for (int number = 0; number < kCrowd; ++number) Join(player_, Regular(number));
        // The callback keeps the address of this object. That holds because BadLine can be neither
        // copied nor moved, and so neither can Monkey.
        player_.onFrame = [this](double) { AfterFrame(); };
        line_.Connect();
    }

    MonkeyReport Run(int taps) {
        // Only plain taps bring the end nearer; other gestures are counted apart and come on top.
        while (report_.taps < taps) {
            ++(whims_.Act() ? report_.taps : report_.otherGestures);
            Pause();
            if (player_.Engine().QuitRequested() || OneIn(1500)) Restart();
            // Quiet lasts 80 gestures on average. Trouble changes after 25 and ends in two of
            // three changes, so it lasts about 37.
            if (OneIn(troubled_ ? 25 : 80)) ChangeConduct();
            if (OneIn(300)) PassMidnight();
            if (OneIn(400)) player_.Engine().GetDisplay().Capture(player_.Engine());
            if (player_.Listens(CurrentScene::WIP) && OneIn(2)) OpenClosedDoor();
            // Rarer at the table, because going home from there abandons the game that is being
            // played.
            if (OneIn(Hub().currentScene == CurrentScene::Gameplay ? 400 : 80)) GoHome();
        }
        // A run ends well only if the menu can still be reached from wherever the last tap led.
        GoHome();
        report_.buttons = whims_.ButtonsTried();
        return report_;
    }

private:
    game::GameManager& Hub() const { return player_.Hub(); }
    bool OneIn(int count) { return random_.Range(0, count) == 0; }

    // Describes the state before the step, so it has to be called before the step is carried out.
    void Note(const std::string& step) {
        const game::Message* box = Hub().messages.Showing();
        const std::string line = fmt::format("{} [{} {}{}; {} coins, {} diamonds] {}", report_.taps,
                                             NameOf(Hub().currentScene), NameOf(Hub().sceneState),
                                             box ? fmt::format(", box {}", static_cast<int>(box->kind)) : "",
                                             player_.Save().Currency, player_.Save().Diamond, step);
        // The factor makes the order count: from 0, hashes 5 and 7 give 5 * 31 + 7 = 162, the
        // other way round 222. Overflow merely wraps. The value of std::hash belongs to the
        // standard library in use, so fingerprints compare only between builds that share it.
        report_.fingerprint = report_.fingerprint * 31 + std::hash<std::string>{}(line);
        if (note_) note_(line);
    }

    void AfterFrame() {
        // Due answers go in first, so the checks below already see their effects.
        line_.Deliver();
        CheckBalances(player_);
        CheckNothingLeftOver(player_);

        MonkeyReport::Visits& visits = report_.screens[Hub().currentScene];
        visits.states.insert(Hub().sceneState);
        if (const game::Message* box = Hub().messages.Showing())
            visits.boxKinds.insert(static_cast<int>(box->kind));
        // States and boxes are gathered in each frame, but a visit counts only when the scene
        // differs from that of the frame before.
        if (std::exchange(screen_, Hub().currentScene) == Hub().currentScene) return;
        ++visits.count;
        if (screen_ != CurrentScene::GameOver) return;
        ++report_.games;
        report_.highestRoom = std::max(report_.highestRoom, Hub().currentLevel);
    }

    /// In frames as uneven as a busy machine's.
    void Wait(float seconds) {
        // The last frame may overshoot, by less than its own length. With no seconds to wait, no
        // frame runs.
        while (seconds > 0) {
            const float frame = random_.Range(Player::kFrame, kLongestFrame);
            player_.Step(frame);
            seconds -= frame;
        }
    }

    bool IsAwaited() const {
        if (Hub().messages.Showing() || player_.Game().Host().ShowsPanel()) return true;
        switch (Hub().sceneState) {
            // While the computer seats move, the game is playing but has no use for a tap.
            case State::Playing: return Table(player_).CurrentRound().SeatToMove() == rules::HandOrder::South;
            case State::Listening:
            case State::WaitingForResponse:
            case State::WaitingForCalculation: return true;
            default: return false;
        }
    }

    /// Often not at all, so that gestures also fall into clips and waits.
    void Pause() {
        if (OneIn(3)) return;
        Wait(random_.Range(0.0F, OneIn(60) ? 12.0F : 0.3F));
        if (OneIn(3)) return;
        // Gives up after 40 glances, some 6 seconds or a little more, so a screen that never waits
        // for the player cannot hold up the run.
        for (int glance = 0; glance < 40 && !IsAwaited(); ++glance) Wait(kLongestFrame);
    }

    void SetConduct(Trouble server, const host::Conduct& host) {
        Note(fmt::format("server {}; host {:.1f} s late{}{}{}", NameOf(server), host.lateSeconds,
                         host.failing ? ", failing" : "", host.silent ? ", silent" : "",
                         host.offline ? ", offline" : ""));
        line_.trouble = server;
        // Kept so that Restart can give the same conduct to the host of the restarted game.
        conduct_ = host;
        player_.Game().Host().SetConduct(host);
    }

    void ChangeConduct() {
        // Trouble always follows quiet, while trouble gives way to new trouble one time in three.
        troubled_ = !troubled_ || OneIn(3);
        if (!troubled_) return SetConduct(Trouble::None, {});
        // Draws from None to Fickle. Stuck is left out, and a well server may still be paired with
        // a troublesome host.
        const auto server = static_cast<Trouble>(random_.Range(0, static_cast<int>(Trouble::Fickle) + 1));
        SetConduct(server, {.lateSeconds = OneIn(3) ? random_.Range(0.0F, 12.0F) : 0,
                            .failing = OneIn(5),
                            .silent = OneIn(6),
                            .offline = OneIn(6)});
    }

    /// Stops just short of it, so that it passes in the middle of whatever comes next.
    void PassMidnight() {
        const int days = OneIn(5) ? random_.Range(2, 40) : 1;
        Note(fmt::format("on to midnight {} from now", days));
        const record::Timestamp now = Hub().Now();
        // At 22:00 with one day to go this is 7200, and the clock then moves on by 7197 to 7199
        // seconds.
        const auto ahead = record::LocalMidnight(now) + record::Timestamp{days} * kSecondsInADay - now;
        player_.Clock().Advance(
            static_cast<double>(std::max<record::Timestamp>(ahead - random_.Range(1, 4), 0)));
        ++report_.midnights;
    }

    void Restart() {
        Note("restart");
        // The order matters: requests still out are failed while the old game exists, and the line
        // is connected again only once there is a new web layer to divert.
        line_.Disconnect();
        player_.Restart();
        line_.Connect();
        player_.Game().Host().SetConduct(conduct_);
        ++report_.restarts;
    }

    void OpenClosedDoor() {
        const Door& door = kClosedDoors.at(random_.Range(0, static_cast<int>(kClosedDoors.size())));
        Note(fmt::format("enter {}, page {}", NameOf(door.screen), static_cast<int>(door.page)));
        // The page is set before the transition, so that the screen finds it on entry. The Friend
        // door sets none.
        if (door.screen == CurrentScene::Quest) Hub().currentPage = door.page;
        if (door.screen == CurrentScene::Titles) Hub().currentUpgradePage = door.page;
        Hub().SceneTransition(door.screen);
    }

    /// The trouble goes on meanwhile, except that a start needs a server and a host that work.
    void GoHome() {
        if (Hub().currentScene == CurrentScene::Init) SetConduct(Trouble::None, {});
        Note("find the way home");
        // Passing time through Wait keeps the uneven frames, and with them the deliveries and
        // checks, going on the way.
        FindWayHome(player_, std::bind_front(&Monkey::Wait, this));
        ++report_.waysHome;
    }

    StepNotes note_;
    engine::Random random_;
    // Declared before line_, which refers to it and still needs its engine when it disconnects on
    // destruction.
    Player player_;
    BadLine line_;
    Whims whims_;
    host::Conduct conduct_;
    bool troubled_ = false;
    // The very first frame counts as a visit, unless it shows this scene.
    CurrentScene screen_ = CurrentScene::Rank;
    MonkeyReport report_;
};

}  // namespace

std::string MonkeyReport::Text() const {
    std::string text = fmt::format(
        "{} taps and {} other gestures on {} different buttons, fingerprint {:016x}\n"
        "{} games played out, up to room {}; {} midnights, {} restarts, {} ways back to the menu\n",
        taps, otherGestures, buttons, fingerprint, games, highestRoom, midnights, restarts, waysHome);
    for (const auto& [screen, visits] : screens) {
        text += fmt::format("{:<12}{:>5} visits:", NameOf(screen), visits.count);
        for (const State state : visits.states) text += fmt::format(" {}", NameOf(state));
        if (!visits.boxKinds.empty()) text += "; boxes";
        for (const int kind : visits.boxKinds) text += fmt::format(" {}", kind);
        text += '\n';
    }
    return text;
}

MonkeyReport RunMonkey(const PlayerSetup& setup, int taps, const StepNotes& note) {
    return Monkey(setup, note).Run(taps);
}

}  // namespace drive
