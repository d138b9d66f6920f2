#pragma once

#include <string>

#include "engine/net/web.h"

namespace host {

/// Whether the backend answers at all, learnt by asking it now and then in the background.
class Reachability {
public:
    /// Waits a moment for the first answer, so that the boot does not begin on a guess.
    /// An empty address stands for the server inside the game, which is always there.
    Reachability(engine::Web& web, std::string address);

    bool Reachable() const { return reachable_; }
    void Update(float seconds);

private:
    engine::Web& web_;
    std::string address_;
    engine::WebRequestPtr probe_;
    float untilProbe_ = 0;
    bool reachable_;
};

}  // namespace host
