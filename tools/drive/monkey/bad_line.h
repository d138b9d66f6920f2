#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/net/web.h"

namespace drive {

class Player;

enum class Trouble {
    None,
    Late,
    /// An error status, a refusal, or an answer that is cut short.
    Failing,
    /// No connection can be made.
    Gone,
    /// Requests are carried out, but their answers never come.
    Silent,
    /// Any of the above, drawn anew for each request.
    Fickle,
    /// Requests reach the server only when `Release` is called, after the game has given up on them.
    Stuck,
};

std::string_view NameOf(Trouble trouble);

/// The way between a player's game and its real server. Requests travel one at a time and their
/// answers are held on the virtual clock, so nothing depends on the speed of the machine.
class BadLine {
public:
    BadLine(Player& player, std::uint64_t seed) : player_(player), random_(seed) {}
    BadLine(const BadLine&) = delete;
    BadLine& operator=(const BadLine&) = delete;
    ~BadLine();

    /// Takes over the requests of the game that runs now.
    void Connect();
    /// Hands over the answers that are due; before each frame.
    void Deliver();
    /// Fails what is still out and gives the game the network back, since it quits in real time.
    void Disconnect();

    /// Carries the stuck requests to the server, connected or not; their answers go nowhere.
    void Release();

    /// Applies to the requests made from now on.
    Trouble trouble = Trouble::None;

private:
    struct Held {
        std::weak_ptr<engine::WebRequest> request;
        engine::WebRequest answer;
        double due = 0;
    };

    void Carry(const std::shared_ptr<engine::WebRequest>& request, const std::string& url,
               const engine::Form* form, const engine::WebLimits& limits);
    engine::WebRequest Fetch(const std::string& url, const engine::Form* form,
                             const engine::WebLimits& limits);
    engine::WebRequest Spoil(engine::WebRequest answer);

    struct Stuck {
        std::string url;
        engine::Form form;
        engine::WebLimits limits;
    };

    Player& player_;
    engine::Random random_;
    std::vector<Stuck> stuck_;
    engine::Web web_;
    std::vector<Held> held_;
    bool connected_ = false;
};

}  // namespace drive
