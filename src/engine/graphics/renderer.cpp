/*
 * Keeps what drawn components share and marks the world changed when one of those values really
 * differs, so setting the same colour again marks nothing.
 */
#include "engine/graphics/renderer.h"

#include "engine/engine.h"
#include "engine/scene/mask.h"
#include "engine/scene/world.h"

namespace engine {

void Renderer::SetColor(Color color) {
    Change(color_, color);
}

void Renderer::SetMaterial(MaterialPtr material) {
    Change(material_, std::move(material));
}

void Renderer::SetRenderQueue(int queue) {
    Change(renderQueue_, queue);
}

Rect Renderer::WorldBounds() const {
    return GetObject().TransformRect(LocalBounds());
}

bool Renderer::IsVisible() const {
    // Bounds and masks are worked out only once both flags hold.
    return Enabled() && GetObject().ActiveInHierarchy() &&
           !WorldBounds().Intersect(VisibleArea(GetObject())).Empty();
}

void Renderer::MarkChanged() {
    GetEngine().GetWorld().MarkChanged();
}

}  // namespace engine
