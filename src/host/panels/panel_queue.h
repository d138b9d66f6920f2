#pragma once

#include <deque>
#include <memory>

#include "host/panels/panel.h"

namespace engine {
struct Touch;
}

namespace host {

/// Shows the panels one after another, and keeps all input from the game while one is on screen.
class PanelQueue {
public:
    explicit PanelQueue(engine::Object& parent);

    template <class T, class... Arguments>
    void Show(Arguments&&... arguments) {
        panels_.push_back(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }

    bool Busy() const { return shown_ || !panels_.empty(); }

    /// Must run before the game reads its input.
    void Update(float seconds);

private:
    void OpenNext();
    void Run(Panel& panel, float seconds);
    void Follow(const engine::Touch& touch, Panel& panel);
    engine::Object* ButtonAt(const engine::Touch& touch) const;

    engine::Handle<engine::Object> parent_;
    std::deque<std::unique_ptr<Panel>> panels_;
    std::unique_ptr<Panel> current_;
    /// The objects of the current panel, or of the last one while they fade.
    engine::Handle<engine::Object> shown_;
    engine::Handle<engine::Object> pressed_;
};

}  // namespace host
