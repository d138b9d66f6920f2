#include "server/http/connection_table.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace server {
namespace {

using namespace std::chrono_literals;
using Stage = ConnectionTable::Stage;
using Turn = ConnectionTable::Turn;

/// How a connection of the full table stands when a newcomer comes.
enum class Held {
    /// Answered, and waiting for its next request, as a player's kept connection does.
    kKept,
    /// Answered, and reading a body that has taken longer than it may before it counts as slow.
    kSlowBody,
    /// Answered, and reading a body that has only begun.
    kNewBody,
    /// Never answered, and reading a head that has taken too long.
    kSlowHead,
    /// In the backend.
    kAnswering,
    /// In the backend, with many requests sent before the answers to those before them.
    kPipelining,
};

std::uint64_t Hold(ConnectionTable& table, Held held, const std::string& address,
                   ConnectionTable::Clock::time_point now) {
    const std::uint64_t id = table.Enter(address, {}, now).id;
    const auto answer = [&] {
        EXPECT_EQ(table.ToBackend(id, nullptr, false), Turn::kHandOver);
        table.FromBackend(id, Stage::kWriting);
        table.Answered(id);
    };
    switch (held) {
        case Held::kKept: answer(); break;
        case Held::kSlowBody:
            answer();
            table.SetStage(id, Stage::kReadingBody, now - 1ms);
            break;
        case Held::kNewBody:
            answer();
            table.SetStage(id, Stage::kReadingBody, now + 1s);
            break;
        case Held::kSlowHead: table.SetStage(id, Stage::kReadingHead, now - 1ms); break;
        case Held::kAnswering: table.ToBackend(id, nullptr, false); break;
        case Held::kPipelining: table.ToBackend(id, nullptr, true); break;
    }
    return id;
}

// Each connection comes from an address of its own, as does the newcomer, so that no address holds more
// than another's.
TEST(ConnectionTable, GivesUpWhatIsSlowOrPipelinesBeforeAKeptConnectionWhateverItsAddressHolds) {
    const struct {
        const char* what;
        std::vector<Held> held;
        /// The index of the one given up; -1 when the newcomer is refused.
        int givenUp;
    } cases[] = {
        {"a slow body before a kept connection", {Held::kKept, Held::kNewBody, Held::kSlowBody}, 2},
        {"the oldest of slow bodies", {Held::kSlowBody, Held::kSlowBody, Held::kSlowBody}, 0},
        {"a slow head before a kept connection", {Held::kKept, Held::kSlowHead}, 1},
        {"a kept connection when nothing is slow", {Held::kNewBody, Held::kAnswering, Held::kKept}, 2},
        {"one that pipelines, once its answer is written", {Held::kKept, Held::kPipelining}, 1},
        {"nothing that is answering", {Held::kAnswering, Held::kNewBody}, -1},
    };
    for (const auto& [what, held, givenUp] : cases) {
        ConnectionTable table(64, static_cast<int>(held.size()), 1 << 20, 4);
        const auto now = ConnectionTable::Clock::now();
        std::vector<std::uint64_t> ids;
        for (std::size_t i = 0; i < held.size(); ++i)
            ids.push_back(Hold(table, held[i], "127.0.0." + std::to_string(i + 1), now));
        const ConnectionTable::Admission newcomer = table.Enter("127.0.1.1", {}, now);
        EXPECT_EQ(newcomer.refused, givenUp < 0) << what;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const bool stays = table.SetStage(ids[i], Stage::kWaiting);
            EXPECT_EQ(stays, static_cast<int>(i) != givenUp) << what << ", " << i;
        }
        // One that was answering writes its answer, and ends.
        if (givenUp >= 0 && held[givenUp] == Held::kPipelining) {
            EXPECT_TRUE(table.FromBackend(ids[givenUp], Stage::kWriting).last) << what;
        }
    }
}

}  // namespace
}  // namespace server
