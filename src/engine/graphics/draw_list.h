#pragma once

#include <vector>

#include "engine/graphics/quad.h"

namespace engine {

class Engine;
class Renderer;

/// The renderers that may show, from back to front: active, with some alpha, and inside their masks.
std::vector<const Renderer*> DrawOrder(Engine& engine);

/// Everything that can be seen, for a picture of `size` pixels that shows the camera's whole view.
DrawList BuildDrawList(Engine& engine, Size size);

}  // namespace engine
