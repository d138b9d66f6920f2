#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/configuration.h"
#include "drive/sight.h"
#include "engine/core/clock.h"
#include "engine/storage/temporary_folder.h"
#include "game/hub/game_manager.h"

namespace app {
class Game;
}

namespace engine {
class Display;
class Speaker;
}  // namespace engine

namespace drive {

/// 15 January 2027, 08:00 UTC.
inline constexpr std::int64_t kStartTime = 1'800'000'000;

struct PlayerSetup {
    app::Configuration configuration;
    /// Empty for a temporary one.
    std::filesystem::path dataFolder;
    engine::Size size{1136, 640};
    std::uint64_t seed = 1;
    std::string locale = "en_US";
    /// Players who share a server share its clock.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(kStartTime);
};

/// Plays the real game with no display, on a virtual clock that stands still while the server
/// answers. Whatever cannot be done, and any error that the game logs, is thrown as a Failure.
///
/// On a data folder of its own choosing the clock goes on from where the last player on it stopped,
/// since the record's dates and the server's waiting times must not go back.
class Player {
public:
    static constexpr float kFrame = 1.0F / 60;
    /// In the data folder, the Unix second at which the last player on it stopped.
    static constexpr const char* kClockFile = "drive-clock.txt";

    /// Starts the game, at its splash.
    explicit Player(PlayerSetup setup = {});
    ~Player();

    /// Quits and starts again on the same data folder.
    void Restart();

    app::Game& Game() const { return *game_; }
    engine::Engine& Engine() const;
    game::GameManager& Hub() const;
    record::GameSave& Save() const { return Hub().gameSave; }
    engine::ManualClock& Clock() const { return *setup_.clock; }
    const std::filesystem::path& DataFolder() const { return setup_.dataFolder; }

    void Step(float seconds = kFrame);
    void Wait(float seconds);
    /// `what` ends the sentence "waited in vain for …".
    void WaitUntil(std::string_view what, const std::function<bool()>& done, float seconds = 30);
    /// Until that screen takes taps with no box over it.
    void WaitFor(game::CurrentScene screen);
    /// Until a box shows and has come in.
    void WaitForBox();

    /// Waits a little for the object to come within reach, and taps it through the real ray.
    void Tap(std::string_view path);
    void TapAt(engine::Vec2 screenPoint);
    /// Moves a finger between two screen points, and lifts it.
    void Drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.3F);
    /// The same from an object, by a distance in screen pixels with y up.
    void Drag(std::string_view path, engine::Vec2 distance, float seconds = 0.3F);
    /// Types into the open keyboard and presses Enter.
    void Type(std::string_view text);
    void Back();

    bool Listens(game::CurrentScene screen) const;
    bool CanTap(std::string_view path) const;
    /// Whether some visible text contains `part`, line breaks aside.
    bool Shows(std::string_view part) const;
    /// A PNG, or a JPEG if the name ends in ".jpg".
    void Shot(const std::filesystem::path& file) const;
    /// The screen, its state, the box, and the visible buttons and texts.
    std::string Dump() const;

    /// Hears how many seconds of this thread's CPU time each frame took.
    std::function<void(double)> onFrame;

private:
    engine::Vec2 Reach(std::string_view path);
    std::filesystem::path ClockFile() const;
    /// Moves the clock on to the time in the clock file, if that is later.
    void ResumeClock();

    PlayerSetup setup_;
    std::optional<engine::TemporaryFolder> temporary_;
    std::unique_ptr<engine::Display> display_;
    std::unique_ptr<engine::Speaker> speaker_;
    std::vector<std::string> errors_;
    std::unique_ptr<app::Game> game_;
    bool serverStalled_ = false;
};

}  // namespace drive
