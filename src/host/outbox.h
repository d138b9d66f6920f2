#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "vintrel/host.h"

namespace engine {
class Engine;
}

namespace host {

/// How badly the host behaves, so that testers can show the game what a phone may do to it.
struct Conduct {
    float lateSeconds = 0;
    /// Sign-in and purchases fail, queries come back empty, and no advertisement or offer pays.
    bool failing = false;
    /// No answer is sent at all.
    bool silent = false;
    /// The backend is said to be out of reach.
    bool offline = false;
};

/// The fields as one answer.
std::string Fields(std::initializer_list<std::string_view> fields);

/// Holds the host's answers until a later frame.
class Outbox {
public:
    /// Applies to what is posted from now on.
    Conduct conduct;

    explicit Outbox(engine::Engine& engine) : engine_(engine) {}

    void Post(const vintrel::HostReply& reply, std::string text = "");
    /// Posts an answer that hands over goods, which quitting must not lose.
    void Pay(const vintrel::HostReply& reply, std::string text);
    /// Sends every payment at once, due or not.
    void SettlePayments();
    /// Sends what is due. What is posted meanwhile waits for the next frame.
    void Update();

private:
    struct Answer {
        vintrel::HostReply reply;
        std::string text;
        std::uint64_t frame;
        double due;
        bool pays;
    };

    void Add(const vintrel::HostReply& reply, std::string text, bool pays);
    void SendEach(const std::function<bool(const Answer&)>& isChosen);

    engine::Engine& engine_;
    std::vector<Answer> answers_;
};

}  // namespace host
