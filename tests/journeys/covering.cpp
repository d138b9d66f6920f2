/*
 * Reports which picked parts lie beneath picked covers, by comparing each renderer with those that
 * come after it in the engine's draw order. Later means drawn on top, so a cover that comes first
 * is not reported. IsCard fits as a pick as it stands, IsUnder once its path is bound.
 */
#include "covering.h"

#include <fmt/core.h>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/renderer.h"

namespace drive {
namespace {

constexpr float kShadowMargin = 0.1F;

bool Shows(const engine::Renderer& renderer) {
    return renderer.IsVisible() && renderer.GetColor().a > 0;
}

bool Overlap(const engine::Rect& one, const engine::Rect& other) {
    const engine::Rect shared = one.Intersect(other);
    // Both sides must exceed the margin, so a shared strip 0.05 wide and 3 high is no overlap.
    return shared.width > kShadowMargin && shared.height > kShadowMargin;
}

}  // namespace

std::set<std::string> Covered(engine::Engine& engine, const Picks& part, const Picks& cover) {
    std::set<std::string> covered;
    const std::vector<const engine::Renderer*> order = engine::DrawOrder(engine);
    for (auto under = order.begin(); under != order.end(); ++under) {
        if (!part((*under)->GetObject()) || !Shows(**under)) continue;
        for (auto over = under + 1; over != order.end(); ++over) {
            if (cover((*over)->GetObject()) && Shows(**over) &&
                Overlap((*under)->WorldBounds(), (*over)->WorldBounds())) {
                covered.insert(
                    fmt::format("{} under {}", (*under)->GetObject().Path(), (*over)->GetObject().Path()));
            }
        }
    }
    return covered;
}

bool IsCard(const engine::Object& object) {
    return object.Tag() == "Card" || (object.Parent() && object.Parent()->Tag() == "Card");
}

bool IsUnder(const engine::Object& object, std::string_view path) {
    // The slash makes a match begin at a whole name: "Card" fits "Table/Card" but not
    // "Table/BigCard".
    const std::string ending = fmt::format("/{}", path);
    for (const engine::Object* above = &object; above; above = above->Parent()) {
        if (above->Path().ends_with(ending)) return true;
    }
    return false;
}

}  // namespace drive
