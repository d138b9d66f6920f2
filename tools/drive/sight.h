#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace drive {

/// The script asked for something that a player could not have done, or the game misbehaved.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The active objects whose path ends in `path`, such as "btn_Buy" or "Card_2/btn_Buy".
std::vector<engine::Object*> FindActive(engine::Engine& engine, std::string_view path);

/// A screen point at which the real ray hits `object`; none when it is off screen or covered.
std::optional<engine::Vec2> ReachablePoint(engine::Object& object);

/// Where a finger must go to tap the first reachable object at `path`; a Failure that says what
/// is in the way when there is none.
engine::Vec2 AimAt(engine::Engine& engine, std::string_view path);

/// Every object that a finger could hit now.
std::vector<engine::Object*> VisibleButtons(engine::Engine& engine);
std::vector<std::string> VisibleTexts(engine::Engine& engine);

}  // namespace drive
