#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "app/game.h"
#include "drive/monkey/bad_line.h"
#include "drive/player.h"
#include "drive/steps.h"
#include "engine/net/web.h"
#include "engine/scene/object.h"

namespace drive {

/// A new player on the listening menu, past the welcome offer.
class LobbyJourney : public testing::Test {
protected:
    LobbyJourney() {
        ReachMenu(player);
        player.Save().HasAskDoubleCoin = true;
    }

    /// The record that the next run finds.
    const record::GameSave& AfterRestart() {
        player.Restart();
        ReachMenu(player);
        return player.Save();
    }

    /// The record that the next run finds when this one quits as the server answers what was just sent.
    const record::GameSave& AfterQuittingUnanswered() {
        EXPECT_TRUE(player.Engine().GetWeb().WaitUntilIdle(std::chrono::seconds(30)));
        return AfterRestart();
    }

    /// Taps a button of the box, which must say `part`.
    void Answer(std::string_view part, std::string_view button = "btn_pop_No") {
        player.WaitForBox();
        EXPECT_TRUE(player.Shows(part)) << part << '\n' << player.Dump();
        player.Tap(button);
    }

    /// A button's action with no frame after it, so that the server cannot answer before the next step.
    void TapAtOnce(std::string_view path) const {
        engine::Object& button = *FindActive(player.Engine(), path).at(0);
        player.Hub().routes.FindButton(button.Name()).action(button);
    }

    /// The same, while no connection can be made, so that the request never reaches the server.
    void TapUnsent(std::string_view path) {
        BadLine line(player, 1);
        line.Connect();
        line.trouble = Trouble::Gone;
        TapAtOnce(path);
        line.Disconnect();
    }

    Player player;
};

}  // namespace drive
