#pragma once

#include <deque>
#include <string>

#include "engine/core/handle.h"

namespace engine {
class Object;
}

namespace host {

struct Toast {
    std::string title;  ///< May be empty.
    std::string text;
    float seconds = 0;
};

/// Short notices at the top of the window, one after another. They take no input.
class Toasts {
public:
    static constexpr float kShortSeconds = 2.5F;
    static constexpr float kLongSeconds = 5;

    explicit Toasts(engine::Object& parent);

    void Show(Toast toast);
    void Update(float seconds);

private:
    void Open(const Toast& toast);

    engine::Handle<engine::Object> parent_;
    std::deque<Toast> waiting_;
    engine::Handle<engine::Object> shown_;
    float secondsLeft_ = 0;
};

}  // namespace host
