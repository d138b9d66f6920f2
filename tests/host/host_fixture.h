#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "host/desktop_host.h"
#include "support/test_engine.h"

namespace host {

using Texts = std::vector<std::string>;

/// The real host on the packaged resources, with a stand-in for the game that notes what reaches it.
class HostTest : public ::testing::Test {
protected:
    static constexpr const char* kHashKey = "a key for the tests";
    static inline const vintrel::HostReply kReply{"Game", "Answer"};
    static inline const vintrel::HostReply kFailure{"Game", "Failure"};

    HostTest() { Restart(); }

    /// A new run on the same data folder, with this "host" table of the configuration file.
    void Restart(const std::string& config = "{}", const std::string& backendUrl = "");

    /// Lets the panels come to rest, and takes the answers so far; a failure reads "failure".
    Texts Answers();
    bool Answered() const { return !answers_.empty(); }
    /// The fields of the only answer.
    Texts AnswerFields();

    /// Paths start below the object "Host".
    bool Shown(const std::string& path);
    std::string TextAt(const std::string& path);
    void Tap(const std::string& path);
    void Back();

    engine::testing::TestEngine engine;
    std::optional<DesktopHost> host;
    /// The frames in which the game saw a touch or the back key.
    int inputSeen = 0;

private:
    class Game;

    void Settle() { engine.Run(0.5F); }

    Texts answers_;
};

}  // namespace host
