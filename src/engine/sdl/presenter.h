#pragma once

#include <memory>

#include "engine/graphics/quad.h"

struct SDL_Window;

namespace engine {

/// Puts pictures into a window, which must outlive it.
class Presenter {
public:
    virtual ~Presenter() = default;

    /// The window's size in pixels.
    virtual Size OutputSize() = 0;
    /// Shows `list` in `area` of the window, with black around it.
    virtual void Show(const DrawList& list, const PixelBox& area) = 0;
    /// Says that what was shown last is no longer in the window.
    virtual void Forget() {}
};

/// Paints with the processor, and only what has changed. Null when the window does not allow it.
std::unique_ptr<Presenter> OpenSoftwarePresenter(SDL_Window& window);

/// Whether to try a graphics card; merely loading a driver that imitates one costs 100 MiB.
bool MayHaveGraphicsCard();
/// Draws through OpenGL. Null when that fails or, unless asked for, is an imitation.
std::unique_ptr<Presenter> OpenCardPresenter(SDL_Window& window);

}  // namespace engine
