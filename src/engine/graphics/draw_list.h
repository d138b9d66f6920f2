#pragma once

#include "engine/graphics/quad.h"

namespace engine {

class Engine;

/// Everything that can be seen, for a picture of `size` pixels that shows the camera's whole view.
DrawList BuildDrawList(Engine& engine, Size size);

}  // namespace engine
