#pragma once

#include <string>

#include "game/hub/screens.h"

// Components that keep a fixed label in the current language, so that its screen needs no code for it.
namespace game {

/// Keeps its object's text mesh showing `Texts::Text(section, key, prefix)`.
class LocalizedText final : public GameComponent {
public:
    using GameComponent::GameComponent;
    void Declare(engine::Fields& fields) override;

private:
    void Awake() override;
    void Refresh();

    std::string section_ = "Others";
    /// The object's name when empty.
    std::string key_;
    std::string prefix_;
};

/// Keeps its object's sprite renderer showing the sprite named `stem` and the language code.
class LocalizedSprite final : public GameComponent {
public:
    using GameComponent::GameComponent;
    void Declare(engine::Fields& fields) override;
    void SetStem(std::string_view stem);

private:
    void Awake() override;
    void Refresh();

    /// The object's name when empty.
    std::string stem_;
};

/// Whether the object shows words: a text, or a sprite of a caption in the current language.
bool IsWord(const engine::Object& object);

}  // namespace game
