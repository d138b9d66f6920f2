#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Scales its object evenly, so that its centred sprite fills the view whatever the screen's shape.
class Cover final : public Component {
protected:
    void OnEnable() override { Fit(); }
    /// The sprite may be set or changed at any time.
    void LateUpdate() override { Fit(); }

private:
    void Fit();
};

}  // namespace engine
