/*
 * Turns the tree of objects into quads, from back to front. Collect walks down from each root,
 * handing on alpha and the masked area, and notes each renderer that may show; the entries are
 * then sorted by rank. BuildDrawList lets each renderer draw through a Brush that maps its local
 * units to pixels. DrawOrder stops after the sort, so both share one order.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/engine.h"
#include "engine/graphics/brush.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/mask.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// What an object hands down to those below it.
struct Inherited {
    float alpha = 1;
    // In world units; starts as the camera's view and shrinks with each mask.
    Rect area;
};

struct Entry {
    const Renderer* renderer = nullptr;
    Inherited inherited;
    std::tuple<int, int, int, float> rank;
};

Entry MakeEntry(const Renderer& renderer, const Inherited& inherited) {
    const Object& object = renderer.GetObject();
    const float depth = object.Position().z;
    // A greater z lies further back, so it is negated to sort first. A NaN would break the
    // ordering that the sort relies on, so it counts as 0.
    return {&renderer,
            inherited,
            {object.SortingLayer(), object.SortingOrder(), renderer.RenderQueue(),
             std::isnan(depth) ? 0 : -depth}};
}

// Takes `inherited` by value, so what one branch multiplies or cuts does not reach its siblings.
// An object at alpha 0.5 under a parent at 0.5 ends at 0.25.
void Collect(const Object& object, Inherited inherited, std::vector<Entry>& entries) {
    if (!object.ActiveSelf()) return;
    inherited.alpha *= std::clamp(object.Alpha(), 0.0F, 1.0F);
    if (const auto* mask = object.Get<Mask>(); mask && mask->Enabled()) {
        inherited.area = inherited.area.Intersect(mask->WorldBounds());
    }
    // Written as a negation so that a NaN alpha is dropped too, with everything below it.
    if (!(inherited.alpha > 0) || inherited.area.Empty()) return;

    for (const auto& component : object.Components()) {
        const auto* renderer = dynamic_cast<const Renderer*>(component.get());
        if (renderer && renderer->Enabled()) entries.push_back(MakeEntry(*renderer, inherited));
    }
    for (const Object* child : object.Children()) Collect(*child, inherited, entries);
}

Color ColorOf(const Entry& entry) {
    Color color = entry.renderer->GetColor();
    if (const MaterialPtr& material = entry.renderer->GetMaterial()) color *= material->color;
    // Only alpha is clamped here; Brush::Add limits all four channels later, once a renderer has
    // had its say.
    color.a = std::clamp(color.a, 0.0F, 1.0F) * entry.inherited.alpha;
    return color;
}

void Draw(const Entry& entry, const Placement& view, DrawList& list) {
    const glm::mat4& matrix = entry.renderer->GetObject().LocalToWorld();
    const Vec2 scale{view.right.x, view.up.y};
    // The matrix holds the position in column 3 and the x and y axes in columns 0 and 1.
    const Placement placement{view.At(Vec2(matrix[3])), Vec2(matrix[0]) * scale, Vec2(matrix[1]) * scale};
    const Rect& area = entry.inherited.area;
    const Rect clip = Rect::Between(view.At(area.Min()), view.At(area.Max()));
    Brush brush(list, placement, ColorOf(entry),
                {Size(glm::round(clip.Min())), Size(glm::round(clip.Max()))});
    if (brush.GetColor().a > 0) entry.renderer->Draw(brush);
}

/// What is drawn, from back to front.
std::vector<Entry> SortedEntries(Engine& engine) {
    std::vector<Entry> entries;
    for (const Object* root : engine.GetWorld().Roots()) {
        Collect(*root, {.area = engine.GetCamera().View()}, entries);
    }
    // Stable, so among equal ranks a parent stays behind its children and earlier siblings behind
    // later ones.
    std::ranges::stable_sort(entries, {}, &Entry::rank);
    return entries;
}

}  // namespace

std::vector<const Renderer*> DrawOrder(Engine& engine) {
    std::vector<const Renderer*> renderers;
    for (const Entry& entry : SortedEntries(engine)) renderers.push_back(entry.renderer);
    return renderers;
}

DrawList BuildDrawList(Engine& engine, Size size) {
    const Rect world = engine.GetCamera().View();
    const std::vector<Entry> entries = SortedEntries(engine);
    const Vec2 pixels(size);
    // Puts the world's origin in the middle and turns y downwards. For a 16 by 9 view in 1600 by
    // 900 pixels, a unit is 100 pixels, and the point (0, 1) lands at (800, 350).
    const Placement view{pixels / 2.0F, {pixels.x / world.width, 0}, {0, -pixels.y / world.height}};
    DrawList list;
    for (const Entry& entry : entries) Draw(entry, view, list);
    return list;
}

}  // namespace engine
