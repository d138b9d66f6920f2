#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fake_host.h"
#include "support/test_engine.h"
#include "vintrel/vintrel.h"
#include "vintrel/vintrel_gamble.h"

namespace vintrel::testing {

inline constexpr char kHashKey[] = "0123456789abcdef0123456789abcdef";

/// One installation of the client with a fake host, a listener and a message box.
class Device final : public IBehavior {
public:
    struct Popup {
        std::string message;
        std::vector<std::string> buttons;
        NamedMethod answer;
    };

    /// The default address is one that nothing answers.
    explicit Device(std::string baseAddress = "http://127.0.0.1:1/", bool withHost = true);
    /// On these resources alone, which is much quicker to start.
    Device(std::string baseAddress, const engine::testing::TestEngine::Files& resources);

    /// Quits and starts again on the same data folder, with `setup` as it is now.
    void Restart();

    Vintrel* operator->() { return &Vintrel::Instance(*engine); }
    VintrelGamble& Gamble() { return VintrelGamble::Instance(*engine); }

    /// An object whose methods "ok", "failed" and "other" note their arguments in `heard`.
    Listener Inbox() { return inbox_; }
    /// Answers to "ok", with this device's message box.
    AnswerTarget Target(std::vector<ErrorCode> ignored = {}) {
        return {this, inbox_, "ok", std::move(ignored)};
    }

    /// Runs frames until `done`; game time all but stands still, so nothing times out meanwhile.
    bool RunUntil(const std::function<bool()>& done);
    /// Waits for a call of the method, expects it to be the only one, and takes its argument.
    std::any Take(const std::string& method = "ok");
    template <typename Value>
    Value Take(const std::string& method = "ok") {
        return std::any_cast<Value>(Take(method));
    }
    Popup TakePopup();

    bool Login();
    /// Saves, uploads and waits for the result.
    bool Upload(const std::string& save, const Standing& standing = {});
    void HostSays(const std::string& method, const std::string& text);
    /// The contents of the record copies in the data folder.
    std::vector<std::string> KeptCopies();

    FakeHost host;
    Setup setup;
    std::map<std::string, std::vector<std::any>> heard;
    std::vector<Popup> popups;
    engine::testing::TestEngine engine;

private:
    void Start();
    void PopupMessage(const std::string& message, const std::vector<std::string>& buttons,
                      const Listener& listener, const std::string& callback) override;

    Listener inbox_;
};

}  // namespace vintrel::testing
