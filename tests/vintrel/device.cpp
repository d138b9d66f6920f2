/*
 * Sets up a client on a test engine and turns its callbacks into values a test can wait for.
 * Recorder files the arguments of listener calls in heard, and PopupMessage files message boxes in
 * popups. RunUntil drives web, host and engine until a condition holds, and Take and TakePopup use
 * it to wait for an entry and remove it.
 */
#include "device.h"

#include <chrono>

#include <gtest/gtest.h>

#include "engine/net/web.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"

namespace vintrel::testing {
namespace {

class Recorder final : public engine::Component {
public:
    explicit Recorder(Device& device) {
        for (const char* method : {"ok", "failed", "other"}) {
            // Keeps a reference to the device, whose heard outlives the engine because it is
            // declared before it.
            Expose<std::any>(
                method, [&device, method](const std::any& value) { device.heard[method].push_back(value); });
        }
    }
};

}  // namespace

Device::Device(std::string baseAddress, bool withHost)
    : setup{.host = withHost ? &host : nullptr, .baseAddress = std::move(baseAddress)} {
    Start();
}

Device::Device(std::string baseAddress, const engine::testing::TestEngine::Files& resources)
    : setup{.host = &host, .baseAddress = std::move(baseAddress)}, engine(resources) {
    Start();
}

void Device::Start() {
    // A restart brings a new, empty world, so the inbox has to be made anew. Listeners taken from
    // Inbox before that belong to the old world.
    inbox_ = engine->GetWorld().Create("Inbox").Add<Recorder>(*this).GetObject();
    Vintrel& client = Vintrel::Create(*engine, setup);
    client.SetDevDebug(false);
    client.SetLanguageSetting(Language::EN_US);
    client.InitializeWithAppKey(protocol::kDefaultAppKey, kHashKey);
}

void Device::Restart() {
    engine.Restart();
    Start();
}

bool Device::RunUntil(const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    // Measured in real time, because the steps below advance the engine's clock by nothing.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine->GetWeb().WaitUntilIdle(2ms);
        // Passes on the host's replies before the frame, so that the frame can already act on
        // them.
        host.Deliver(engine->GetWorld());
        engine.Step(1, 0);
    }
    return true;
}

std::any Device::Take(const std::string& method) {
    // A pop-up also ends the wait: the client is then waiting for a button, and the call would not
    // come before the deadline.
    if (!RunUntil([&] { return !heard[method].empty() || !popups.empty(); }) || heard[method].empty()) {
        throw std::runtime_error("no call of " + method + "; the log:\n" + host.log);
    }
    // Gives a mistaken second call two frames to arrive before the calls are counted.
    engine.Step(2, 0);
    EXPECT_EQ(heard[method].size(), 1U) << method;
    return std::exchange(heard[method], {}).front();
}

Device::Popup Device::TakePopup() {
    if (!RunUntil([&] { return !popups.empty(); }))
        throw std::runtime_error("no pop-up; the log:\n" + host.log);
    EXPECT_EQ(popups.size(), 1U);
    return std::exchange(popups, {}).front();
}

bool Device::Login() {
    // Connection errors are passed as ignored, so a failure of that kind comes back as false and
    // not as a pop-up.
    Gamble().Login(Target(ConnectionErrors()));
    return Take<bool>();
}

bool Device::Upload(const std::string& save, const Standing& standing) {
    (*this)->SaveGameData(save);
    Gamble().UploadGambleData(Target(ConnectionErrors()), standing);
    return Take<bool>();
}

void Device::HostSays(const std::string& method, const std::string& text) {
    // Goes straight into the world and is not queued in the fake host, so no frame is needed.
    HostReply{"VintrelRunTime", method}.Send(engine->GetWorld(), text);
}

std::vector<std::string> Device::KeptCopies() {
    std::vector<std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(engine->GetFolders().data)) {
        if (entry.path().filename().string().starts_with("record-copy")) {
            copies.push_back(engine::ReadFile(entry.path()).value());
        }
    }
    return copies;
}

void Device::PopupMessage(const std::string& message, const std::vector<std::string>& buttons,
                          const Listener& listener, const std::string& callback) {
    // Nothing is answered here. The client waits until the test calls answer with the index of a
    // button.
    popups.push_back({message, buttons, {listener, callback}});
}

}  // namespace vintrel::testing
