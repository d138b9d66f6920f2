/*
 * Answers what a person could see and touch on the current screen. Objects are found by the end of
 * their path, and a tap point counts only if a ray cast through it strikes that very object, so
 * covered and clipped buttons are left out. AimAt builds on both and turns a miss into a Failure
 * with a reason. Nothing is stored between calls, so a point holds only for the frame in which it
 * was found.
 */
#include "drive/sight.h"

#include <array>

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
#include "engine/scene/mask.h"
#include "engine/scene/world.h"

namespace drive {
namespace {

using engine::Object;
using engine::Vec2;

// Compares from the last name upwards: for "Box/btn_Yes" the object must be btn_Yes and its direct
// parent Box. Running out of parents is a mismatch.
bool PathEndsWith(const Object* object, std::string_view path) {
    const auto slash = path.rfind('/');
    if (!object || object->Name() != path.substr(slash + 1)) return false;
    return slash == std::string_view::npos || PathEndsWith(object->Parent(), path.substr(0, slash));
}

/// The part of its collider that is on screen; empty when it has no working one.
engine::Rect Exposed(const Object& object) {
    const auto* box = object.Get<engine::BoxCollider>();
    if (!box || !box->IsActiveAndEnabled()) return {};
    return box->WorldBounds().Intersect(engine::VisibleArea(object));
}

// A share of 0 is the area's lower edge and 1 its upper: in an area from (0, 0) to (200, 100), the
// share (0.2, 0.8) is the world point (40, 80).
Vec2 OnScreen(const Object& object, const engine::Rect& area, Vec2 share) {
    const Vec2 world = area.Min() + (area.Max() - area.Min()) * share;
    return object.GetEngine().GetCamera().WorldToScreenPoint({world, 0});
}

// Words the reason for AimAt's message. It looks at the middle alone, so it names what lies there
// and not each thing in the way.
std::string Obstacle(const Object& object) {
    const engine::Rect area = Exposed(object);
    if (area.Empty()) return "is off screen or takes no taps";
    const Object* cover = engine::Raycast(object.GetEngine(), OnScreen(object, area, Vec2(0.5F)));
    return cover ? fmt::format("is covered by \"{}\"", cover->Path()) : "cannot be hit";
}

}  // namespace

std::vector<Object*> FindActive(engine::Engine& engine, std::string_view path) {
    std::vector<Object*> found;
    engine.GetWorld().ForEach([&](Object& object) {
        if (object.ActiveInHierarchy() && PathEndsWith(&object, path)) found.push_back(&object);
    });
    return found;
}

std::optional<Vec2> ReachablePoint(Object& object) {
    const engine::Rect area = Exposed(object);
    if (area.Empty()) return std::nullopt;
    // The middle comes first, then points nearer the edges, nine in all, so a partly covered
    // button can still be tapped.
    constexpr std::array kShares{0.5F, 0.2F, 0.8F};
    for (const float y : kShares) {
        for (const float x : kShares) {
            const Vec2 point = OnScreen(object, area, {x, y});
            if (engine::Raycast(object.GetEngine(), point) == &object) return point;
        }
    }
    return std::nullopt;
}

Vec2 AimAt(engine::Engine& engine, std::string_view path) {
    const auto candidates = FindActive(engine, path);
    if (candidates.empty()) throw Failure(fmt::format("nothing named \"{}\" is showing", path));
    // Several objects may share a name; the first with a reachable point wins. If none has one,
    // the message speaks of the first found.
    for (Object* object : candidates) {
        if (const auto point = ReachablePoint(*object)) return *point;
    }
    throw Failure(fmt::format("\"{}\" {}", candidates.front()->Path(), Obstacle(*candidates.front())));
}

// Goes by touch and not by name: whatever a tap would strike is a button here.
std::vector<Object*> VisibleButtons(engine::Engine& engine) {
    std::vector<Object*> buttons;
    engine.GetWorld().ForEach([&](Object& object) {
        if (object.ActiveInHierarchy() && ReachablePoint(object)) buttons.push_back(&object);
    });
    return buttons;
}

std::vector<std::string> VisibleTexts(engine::Engine& engine) {
    std::vector<std::string> texts;
    engine.GetWorld().ForEach([&](Object& object) {
        const auto* mesh = object.ActiveInHierarchy() ? object.Get<engine::TextMesh>() : nullptr;
        if (!mesh || mesh->Text().empty() || !mesh->IsVisible()) return;
        // Text faded out by its own colour or by its object's alpha is left out. No ray is cast
        // for texts, unlike buttons.
        if (object.WorldAlpha() * mesh->GetColor().a > 0) texts.push_back(mesh->Text());
    });
    return texts;
}

}  // namespace drive
