#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/engine.h"
#include "engine/input/keyboard.h"

namespace game {

/// A page's use of the on-screen keyboard.
class TextEntry {
public:
    void Open(engine::Engine& engine) { entry_ = engine.GetKeyboard().Open("", kMostCharacters); }
    void Close() { entry_.reset(); }

    /// What was typed, once, after the player has finished; nothing when they have cancelled.
    std::optional<std::string> Take() {
        if (!entry_ || entry_->status != engine::KeyboardEntry::Status::Done) return std::nullopt;
        return std::exchange(entry_, nullptr)->text;
    }

private:
    static constexpr int kMostCharacters = 100;

    std::shared_ptr<const engine::KeyboardEntry> entry_;
};

}  // namespace game
