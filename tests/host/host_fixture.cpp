/*
 * Runs a DesktopHost inside a test engine and records what it sends back to the game. Restart
 * builds a new world, adds a Game whose exposed methods append to answers_, and then constructs
 * the host. Answers, Shown and Back first let half a second pass, so tests act on panels that have
 * come to rest.
 */
#include "host_fixture.h"

#include <nlohmann/json.hpp>

#include "engine/core/data.h"
#include "engine/graphics/text_mesh.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "vintrel/text.h"

namespace host {

class HostTest::Game final : public engine::Component {
public:
    explicit Game(HostTest& test) : test_(test) {
        Expose<std::string>("Answer", [&test](const std::string& text) { test.answers_.push_back(text); });
        Expose("Failure", [&test] { test.answers_.emplace_back("failure"); });
    }

private:
    void Update() override {
        const engine::Input& input = GetEngine().GetInput();
        if (input.BackPressed() || !input.Touches().empty()) ++test_.inputSeen;
    }

    HostTest& test_;
};

// The old host goes first, because it was built on the engine that is about to restart. answers_
// and inputSeen are not cleared, so replies not yet taken carry over.
void HostTest::Restart(const std::string& config, const std::string& backendUrl) {
    host.reset();
    engine.Restart();
    engine->GetWorld().Create("Game").Add<Game>(*this);
    const auto table = nlohmann::json::parse(config);
    host.emplace(*engine, HostSetup{Config::Read(engine::Data(table, "config")), backendUrl, kHashKey});
    host->InitOfferWall("app", kHashKey, kReply, kFailure);
}

Texts HostTest::Answers() {
    Settle();
    return std::exchange(answers_, {});
}

// Without an answer, at(0) throws after the failed expectation, which ends the test.
Texts HostTest::AnswerFields() {
    const Texts answers = Answers();
    EXPECT_EQ(answers.size(), 1U);
    return vintrel::Split(answers.at(0), vintrel::kFieldSeparator);
}

bool HostTest::Shown(const std::string& path) {
    Settle();
    const engine::Object* object = engine->GetWorld().Find("Host/" + path);
    return object != nullptr && object->ActiveInHierarchy();
}

std::string HostTest::TextAt(const std::string& path) {
    return Shown(path) ? engine->GetWorld().Find("Host/" + path)->Require<engine::TextMesh>().Text() : "";
}

// A failed ASSERT_TRUE leaves only this method, and the calling test goes on.
void HostTest::Tap(const std::string& path) {
    ASSERT_TRUE(Shown(path)) << path;
    const auto point =
        engine->GetCamera().WorldToScreenPoint(engine->GetWorld().Find("Host/" + path)->Position());
    engine->GetInput().FingerDown(0, point);
    engine->GetInput().FingerUp(0, point);
    engine.Step(2);
}

void HostTest::Back() {
    Settle();
    engine->GetInput().PressBack();
    engine.Step();
}

}  // namespace host
