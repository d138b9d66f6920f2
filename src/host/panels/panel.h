#pragma once

#include <string>
#include <string_view>

#include "engine/core/handle.h"

namespace engine {
class Object;
}

namespace host {

/// One modal window of the host, made from "scenes/host/<scene>.json". Its buttons are the objects
/// tagged "HostButton".
class Panel {
public:
    explicit Panel(std::string scene) : scene_(std::move(scene)) {}
    virtual ~Panel() = default;

    /// Builds its objects below `parent`, and returns the topmost.
    engine::Object& Open(engine::Object& parent);
    bool Closed() const { return closed_; }

    /// The back key, or the button named "Close" or "Cancel".
    virtual void Dismiss() { Close(); }
    /// Any other button.
    virtual void Press(engine::Object& /*button*/) { Dismiss(); }
    virtual void Update(float /*seconds*/) {}

protected:
    virtual void Fill() = 0;

    void Close() { closed_ = true; }
    /// Paths start at the object "Window".
    engine::Object& Part(std::string_view path) const;
    void SetText(std::string_view path, std::string_view text) const;
    void SetSprite(std::string_view path, std::string_view sprite) const;

private:
    std::string scene_;
    engine::Handle<engine::Object> window_;
    bool closed_ = false;
};

}  // namespace host
