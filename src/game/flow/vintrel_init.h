#pragma once

#include <string>

#include "game/hub/screens.h"

namespace game {

/// Chooses the language and gives the backend client its keys, before anything else needs either.
class VintrelInit final : public GameComponent {
public:
    explicit VintrelInit(GameManager& hub);
    void Declare(engine::Fields& fields) override;

private:
    void Awake() override;

    // The scene may set these; they answer for the device when no host is attached.
    bool devHasNetwork_ = true;
    std::string devVersion_;
    std::string devGameID_;
    std::string devGameName_;
    bool devInstalledApp_ = false;
};

}  // namespace game
