#pragma once

#include <string>

#include "engine/core/handle.h"

namespace engine {
class Object;
}

namespace game {

enum class ChestState { CanOpen, Opened, Closed };

/// One chest of the chest page, with its coins and its countdown.
class ChestView {
public:
    ChestView() = default;
    explicit ChestView(engine::Object& root) : root_(root) {}

    ChestState GetState() const { return state_; }
    /// Whether its lid is still coming up.
    bool IsOpening() const;

    /// Shuts it, with those coins inside.
    void Reset(double coins, int coinLevel);
    /// Greys it behind a padlock, or frees it.
    void SetLocked(bool locked);
    /// Counts down, and shows `prompt` once a closed chest has no time left to wait.
    void ShowCooldown(float seconds, const std::string& prompt);
    void Open(double coins);

private:
    engine::Handle<engine::Object> root_;
    ChestState state_ = ChestState::Closed;
    bool locked_ = false;
};

}  // namespace game
