/*
 * Runs the game inside this process on an offscreen display, a silent speaker and a clock moved by
 * hand, and lends its callers a person's hands and eyes. Taps, drags, typing and waits all come
 * down to Step, which lets the web fall idle, moves the clock, runs one engine frame and throws
 * what the game logged as an error. Waits are therefore counted in frames. The constructor settles
 * the data folder first, then the clock, then starts the game, since each step needs the one
 * before it.
 */
#include "drive/player.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <iostream>

#include <fmt/core.h>

#include "app/game.h"
#include "engine/input/input.h"
#include "engine/input/keyboard.h"
#include "engine/net/web.h"
#include "engine/scene/object.h"
#include "engine/sdl/devices.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"

namespace drive {
namespace {

constexpr std::int64_t kFinger = 0;
constexpr float kReachSeconds = 3;
constexpr float kBoxEntrySeconds = 0.4F;
constexpr std::chrono::milliseconds kServerPatience{10'000};

// Rounds to the nearest frame, since a quotient of floats may fall just short of a whole number:
// 0.3 seconds make 18 frames, 0.4 make 24. Less than half a frame makes none.
int Frames(float seconds) {
    return static_cast<int>(std::lround(seconds / Player::kFrame));
}

// CPU time of the calling thread, so time spent asleep or in other threads does not count.
double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// Lets a text match however it was wrapped: "Well\ndone" and "Well done" both become "Welldone".
std::string WithoutSpace(std::string text) {
    std::erase_if(text, [](char letter) { return letter == ' ' || letter == '\n'; });
    return text;
}

}  // namespace

Player::Player(PlayerSetup setup)
    : setup_(std::move(setup)),
      display_(engine::OpenOffscreen(setup_.size)),
      speaker_(engine::OpenSilentSpeaker()) {
    // Whether temporary_ holds a folder also tells the destructor that there is no later player to
    // keep the time for.
    if (setup_.dataFolder.empty()) setup_.dataFolder = temporary_.emplace().Path();
    ResumeClock();
    Restart();
}

Player::~Player() {
    // The game ends before the time is written down, so nothing it does at its end comes after the
    // stored second.
    game_.reset();
    if (!temporary_ && !engine::WriteFile(ClockFile(), std::to_string(Clock().UnixSeconds()) + '\n'))
        std::cerr << "pomquill-drive: could not keep the time in " << ClockFile() << '\n';
}

std::filesystem::path Player::ClockFile() const {
    return setup_.dataFolder / kClockFile;
}

// Moves the clock forward only. With 1'800'000'600 stored and the clock at 1'800'000'000 it
// advances by 600 seconds; a clock that is already later, perhaps through sharing, stays as it is.
// A file that is absent or does not begin with a number changes nothing.
void Player::ResumeClock() {
    const std::optional<std::string> stored = engine::ReadFile(ClockFile());
    std::int64_t ended = 0;
    if (!stored || std::from_chars(stored->data(), stored->data() + stored->size(), ended).ec != std::errc())
        return;
    const std::int64_t now = Clock().UnixSeconds();
    if (ended > now) Clock().Advance(static_cast<double>(ended - now));
}

void Player::Restart() {
    // The old game must be gone before the new one is made, as both use the same display, speaker
    // and data folder.
    game_.reset();
    const engine::EngineSetup engineSetup{.display = *display_,
                                          .speaker = *speaker_,
                                          .clock = *setup_.clock,
                                          .folders = engine::Folders::Under(setup_.dataFolder),
                                          .resources = engine::Resources::DefaultFolder(),
                                          .seed = setup_.seed++,
                                          .systemLanguage = setup_.locale};
    game_ = std::make_unique<app::Game>(engineSetup, setup_.configuration);
    // Subscribed before Start, so that errors during the start are kept too. They are thrown by
    // the next Step.
    Engine().GetLog().Subscribe([this](const engine::LogEntry& entry) {
        if (entry.type >= engine::LogType::Assertion)
            errors_.push_back(entry.condition + " " + entry.stackTrace);
    });
    game_->Start();
}

engine::Engine& Player::Engine() const {
    return game_->GetEngine();
}

game::GameManager& Player::Hub() const {
    return game_->Hub();
}

// The web gets up to ten real seconds to fall idle before virtual time moves. After a stall it is
// only polled, until it is found idle again and the full patience returns.
void Player::Step(float seconds) {
    // Once a server has stalled, only virtual time can end the wait for it.
    serverStalled_ =
        !Engine().GetWeb().WaitUntilIdle(serverStalled_ ? std::chrono::milliseconds(0) : kServerPatience);
    setup_.clock->Advance(seconds);
    const double start = ThreadSeconds();
    Engine().Frame(seconds);
    if (onFrame) onFrame(ThreadSeconds() - start);
    // Taking the whole list empties it, so a caller that catches the Failure can step on without
    // meeting the same errors again. The first one is told.
    if (!errors_.empty()) throw Failure("the game logged: " + std::exchange(errors_, {}).front());
}

void Player::Wait(float seconds) {
    for (int frame = Frames(seconds); frame > 0; --frame) Step();
}

// Asks before each step and once more after the last, so something already done costs no frame,
// and a wait of 1 second asks at most 61 times over 60 steps.
void Player::WaitUntil(std::string_view what, const std::function<bool()>& done, float seconds) {
    for (int frame = Frames(seconds); !done(); --frame) {
        if (frame == 0) throw Failure(fmt::format("waited in vain for {}\n{}", what, Dump()));
        Step();
    }
}

bool Player::Listens(game::CurrentScene screen) const {
    return Hub().IsAt(screen, game::State::Listening) && Hub().canTouch && !Hub().messages.Showing();
}

void Player::WaitFor(game::CurrentScene screen) {
    WaitUntil(fmt::format("the screen {}", game::NameOf(screen)), [&] { return Listens(screen); });
}

void Player::WaitForBox() {
    WaitUntil("a box", [this] { return Hub().messages.Showing() != nullptr; });
    Wait(kBoxEntrySeconds);
}

bool Player::CanTap(std::string_view path) const {
    return std::ranges::any_of(FindActive(Engine(), path),
                               [](engine::Object* object) { return ReachablePoint(*object).has_value(); });
}

// Stops waiting once the point has moved by less than half a pixel, across and down together,
// since the frame before. A frame without a reachable point starts the comparison afresh. When the
// time is up, the last AimAt either finds a point still or throws the reason why there is none.
engine::Vec2 Player::Reach(std::string_view path) {
    // Like a person, it waits for a button that is still sliding in.
    std::optional<engine::Vec2> last;
    for (int frame = Frames(kReachSeconds); frame > 0; --frame) {
        const auto point = CanTap(path) ? std::optional(AimAt(Engine(), path)) : std::nullopt;
        if (point && last && std::abs(point->x - last->x) + std::abs(point->y - last->y) < 0.5F) break;
        last = point;
        Step();
    }
    return AimAt(Engine(), path);
}

void Player::Tap(std::string_view path) {
    TapAt(Reach(path));
}

void Player::TapAt(engine::Vec2 screenPoint) {
    Drag(screenPoint, screenPoint, kFrame);
}

// Takes one step with the finger down, one for each move and one after lifting: 20 for the default
// 0.3 seconds. There is at least one move, or a very short drag would never bring the finger to
// its end. A tap has equal ends and sends no moves.
void Player::Drag(engine::Vec2 from, engine::Vec2 to, float seconds) {
    engine::Input& input = Engine().GetInput();
    input.FingerDown(kFinger, from);
    Step();
    const int frames = std::max(Frames(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        const float share = static_cast<float>(frame) / static_cast<float>(frames);
        if (from != to) input.FingerMove(kFinger, engine::Lerp(from, to, share));
        Step();
    }
    input.FingerUp(kFinger, to);
    Step();
}

void Player::Drag(std::string_view path, engine::Vec2 distance, float seconds) {
    const engine::Vec2 from = Reach(path);
    Drag(from, from + distance, seconds);
}

void Player::Type(std::string_view text) {
    engine::Keyboard& keyboard = Engine().GetKeyboard();
    // A Failure after one second if no keyboard has opened, so the field must have been tapped
    // before.
    WaitUntil(
        "the keyboard", [&] { return keyboard.IsOpen(); }, 1);
    keyboard.Type(text);
    Step();
    keyboard.Finish();
    Step();
    Step();
}

void Player::Back() {
    Engine().GetInput().PressBack();
    Step();
}

bool Player::Shows(std::string_view part) const {
    const std::string wanted = WithoutSpace(std::string(part));
    return std::ranges::any_of(VisibleTexts(Engine()), [&](const std::string& text) {
        return WithoutSpace(text).find(wanted) != std::string::npos;
    });
}

void Player::Shot(const std::filesystem::path& file) const {
    constexpr int kJpegQuality = 85;
    const engine::Picture picture = display_->Capture(Engine());
    // Only the exact ending ".jpg" makes a JPEG; ".JPG" and ".jpeg" get a PNG.
    const std::string bytes =
        file.extension() == ".jpg" ? engine::EncodeJpeg(picture, kJpegQuality) : engine::EncodePng(picture);
    if (!engine::WriteFile(std::filesystem::absolute(file), bytes))
        throw Failure("cannot write " + file.string());
}

std::string Player::Dump() const {
    std::string dump = fmt::format("screen {}\nstate {}\n", game::NameOf(Hub().currentScene),
                                   game::NameOf(Hub().sceneState));
    if (const auto* box = Hub().messages.Showing())
        dump += fmt::format("box {}\n", static_cast<int>(box->kind));
    for (const engine::Object* button : VisibleButtons(Engine())) dump += "button " + button->Path() + "\n";
    for (std::string text : VisibleTexts(Engine())) {
        // Keeps each text on one line of the dump.
        std::ranges::replace(text, '\n', ' ');
        dump += "text " + text + "\n";
    }
    return dump;
}

}  // namespace drive
