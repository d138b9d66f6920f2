#pragma once

#include "engine/core/geometry.h"

namespace engine {

/// The orthographic view, centred on the origin and looking along +z. Screen points are pixels
/// of the size the game started with, and viewport points 0..1, both from the bottom left.
///
/// The view is 10.8 units high up to 16:9 and draws back on wider screens, so that a 19.2 × 10.8
/// stage scaled by StageScale() always fits whole and touches two opposite edges.
class Camera {
public:
    static constexpr Vec2 kStage{19.2F, 10.8F};
    static constexpr float kDepth = -10;

    explicit Camera(Size screen) : screen_(screen) {}

    Size ScreenSize() const { return screen_; }
    float Aspect() const { return static_cast<float>(screen_.x) / static_cast<float>(screen_.y); }
    float StageScale() const { return Aspect() / (16.0F / 9); }

    /// The part of the world that is on screen.
    Rect View() const {
        const float height = kStage.y * std::max(1.0F, StageScale());
        return {-height * Aspect() / 2, -height / 2, height * Aspect(), height};
    }

    /// The z of a screen or viewport point is its distance from the camera.
    Vec3 ViewportToWorldPoint(Vec3 point) const {
        const Rect view = View();
        return {(point.x - 0.5F) * view.width, (point.y - 0.5F) * view.height, point.z + kDepth};
    }

    Vec3 WorldToViewportPoint(Vec3 point) const {
        const Rect view = View();
        return {point.x / view.width + 0.5F, point.y / view.height + 0.5F, point.z - kDepth};
    }

    Vec3 ScreenToWorldPoint(Vec2 point) const { return ViewportToWorldPoint({point / Vec2(screen_), 0}); }
    Vec2 WorldToScreenPoint(Vec3 point) const { return Vec2(WorldToViewportPoint(point)) * Vec2(screen_); }

private:
    Size screen_;
};

}  // namespace engine
