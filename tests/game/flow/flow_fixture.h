#pragma once

#include <any>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "drive/player.h"
#include "engine/scene/object.h"
#include "game/hub/screens.h"

namespace game {

/// A page without clips that notes what the flow asks of it.
class StandInPage final : public LobbyScreen {
public:
    using LobbyScreen::LobbyScreen;

    void Initialization() override { calls.emplace_back("Initialization"); }
    bool IsPlaying() const override { return false; }
    void Transition() override { calls.emplace_back("Transition"); }
    void Close() override { calls.emplace_back("Close"); }

    std::vector<std::string> calls;
};

/// A new player on the listening menu, past the welcome offer.
class FlowTest : public testing::Test {
protected:
    FlowTest() {
        player.WaitFor(CurrentScene::Menu);
        player.Save().HasAskDoubleCoin = true;
    }

    GameManager& Hub() const { return player.Hub(); }

    StandInPage& StandIn(CurrentScene screen) const {
        return Hub().gameManager_Obj->Add<StandInPage>(Hub(), screen);
    }

    /// Delivers an answer as the backend client would.
    void Deliver(std::string_view method, const std::any& argument) const {
        Hub().gameManager_Obj->SendMessage(method, argument);
    }

    /// Closes the box, which must be an interruption, and returns its text.
    std::string Reply(Answer answer = Answer::No) const {
        const std::string text = Hub().messages.Showing() ? Hub().messages.Showing()->text : "";
        EXPECT_TRUE(Hub().messages.AnswerInterruption(answer));
        return text;
    }

    void RestartToMenu() {
        player.Restart();
        player.WaitFor(CurrentScene::Menu);
    }

    drive::Player player;
};

}  // namespace game
