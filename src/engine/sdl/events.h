#pragma once

#include <SDL_events.h>

#include "engine/graphics/quad.h"

namespace engine {

class Engine;

/// The largest box of the screen's shape in the middle of a window.
PixelBox Letterbox(Size screen, Size window);

/// Hands an event of the mouse, a finger or the keys to the engine, and ignores any other.
/// `window` is the window's size in the units of mouse events.
void FeedInput(const SDL_Event& event, Size window, Engine& engine);

}  // namespace engine
