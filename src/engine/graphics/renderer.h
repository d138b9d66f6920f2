#pragma once

#include "engine/core/geometry.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

namespace engine {

class Brush;

/// What sprites and texts have in common. Layer and order belong to the object.
class Renderer : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor({Vec3(color_), alpha}); }

    /// An optional material, whose colour multiplies the renderer's own.
    const MaterialPtr& GetMaterial() const { return material_; }
    void SetMaterial(MaterialPtr material);

    int RenderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue);

    virtual Rect LocalBounds() const = 0;
    Rect WorldBounds() const;

    /// Whether it is active and some of it lies on screen and inside every mask above it.
    bool IsVisible() const;

    /// Adds its quads to the frame being drawn.
    virtual void Draw(Brush& brush) const = 0;

protected:
    void OnEnable() override { MarkChanged(); }
    void OnDisable() override { MarkChanged(); }

    /// Sets a field that can be seen, and says whether that changed it.
    template <class Field, class Value>
    bool Change(Field& field, Value&& value) {
        if (field == value) return false;
        field = std::forward<Value>(value);
        MarkChanged();
        return true;
    }

    void MarkChanged();

private:
    Color color_ = kWhite;
    MaterialPtr material_;
    int renderQueue_ = 3000;
};

}  // namespace engine
