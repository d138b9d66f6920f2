#pragma once

#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/graphics/picture.h"

namespace engine {

class Engine;

/// The window, or what stands in for it. One display serves one engine at a time and outlives it.
class Display {
public:
    virtual ~Display() = default;

    /// The size the game is laid out for, fixed at start.
    virtual Size ScreenSize() const = 0;
    /// Feeds input, focus, pause and quit to the engine.
    virtual void PollEvents(Engine& engine) = 0;
    /// Shows the world, unless it looks as it did or nobody can see it.
    virtual void Present(Engine& engine) = 0;
    /// The world as it looks now, at the screen size.
    virtual Picture Capture(Engine& engine) = 0;

    virtual void SetClipboard(std::string_view text) = 0;
    virtual std::string Clipboard() const = 0;
    /// Opens an http, https or mailto address in the user's own program, never through a shell.
    virtual bool OpenAddress(std::string_view address) = 0;
};

}  // namespace engine
