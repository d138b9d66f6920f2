#pragma once

#include <string>
#include <utility>

#include "engine/clips/animation.h"
#include "engine/scene/object.h"
#include "game/hub/screens.h"
#include "game/lobby/frame/scroll_list.h"

namespace game {

/// What all pages do alike. The component sits on the page's root, which also holds its clips.
/// `Role` is `LobbyScreen` or one of its refinements, whose constructor it takes over.
template <class Role = LobbyScreen>
class LobbyPage : public Role {
public:
    using Role::Role;

    bool IsPlaying() const override { return Clips().IsPlaying(); }

    void UpdateInformation() override {
        if (ScrollList* list = this->CurrentList()) list->Update();
    }

    void Transition() override { Clips().Play(clipStem_ + "_Out"); }
    void Close() override { this->GetObject().SetActive(false); }

protected:
    /// Shows the root and plays the clip `clipStem` + "_In"; `Transition` then plays its "_Out".
    void Open(std::string clipStem) {
        clipStem_ = std::move(clipStem);
        this->GetObject().SetActive(true);
        Clips().Play(clipStem_ + "_In");
    }

    engine::Animation& Clips() const { return this->GetObject().template Require<engine::Animation>(); }

private:
    std::string clipStem_;
};

}  // namespace game
