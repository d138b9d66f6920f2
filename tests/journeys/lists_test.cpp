#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <glm/common.hpp>
#include <gtest/gtest.h>

#include "drive/tour.h"
#include "engine/engine.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/mask.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/hub/labels.h"
#include "screens.h"

namespace drive {
namespace {

/// Less than anyone sees.
constexpr float kUnseen = 0.01F;

/// The cards or rows of every list that shows: the children of the object that a mask's list moves.
std::vector<engine::Object*> ListedCards(engine::Engine& engine) {
    std::vector<engine::Object*> cards;
    engine.GetWorld().ForEach([&](engine::Object& object) {
        if (object.Name() != "Anchor" || !object.ActiveInHierarchy()) return;
        for (const engine::Object* above = object.Parent(); above != nullptr; above = above->Parent()) {
            if (above->Get<engine::Mask>() == nullptr) continue;
            for (engine::Object* card : object.Children()) {
                if (card->ActiveSelf()) cards.push_back(card);
            }
            return;
        }
    });
    return cards;
}

/// Where a card's pictures and words lie, as far as it shows them itself, whatever the list does to it.
void AddDrawnBounds(const engine::Object& object, std::optional<engine::Rect>& bounds) {
    if (!object.ActiveSelf()) return;
    if (const auto* renderer = object.Get<engine::Renderer>()) {
        const engine::Rect own = renderer->WorldBounds();
        bounds = bounds ? engine::Rect::Between(glm::min(bounds->Min(), own.Min()),
                                                glm::max(bounds->Max(), own.Max()))
                        : own;
    }
    for (const engine::Object* child : object.Children()) {
        if (child->Alpha() > 0 || game::IsWord(*child)) AddDrawnBounds(*child, bounds);
    }
}

bool Contains(const engine::Rect& outer, const engine::Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x &&
           inner.Max().y <= outer.Max().y;
}

/// What is wrong with how the cards of a list are drawn at their edges.
std::vector<std::string> EdgeFaults(engine::Engine& engine) {
    std::vector<std::string> faults;
    for (engine::Object* card : ListedCards(engine)) {
        std::optional<engine::Rect> bounds;
        AddDrawnBounds(*card, bounds);
        const engine::Rect area = engine::VisibleArea(*card);
        if (!bounds || area.Intersect(*bounds).Empty()) continue;
        if (card->WorldAlpha() < 1 - kUnseen)
            faults.push_back(fmt::format("{} is see-through ({:.2f})", card->Path(), card->WorldAlpha()));
        const bool whole = Contains(area, *bounds);
        card->ForEach([&](engine::Object& word) {
            if (!game::IsWord(word) || !word.ActiveInHierarchy() || word.Parent() == nullptr) return;
            const float shown = word.WorldAlpha();
            if (whole && shown < 1 - kUnseen)
                faults.push_back(
                    fmt::format("{} is whole in sight but its word {} is hidden", card->Path(), word.Path()));
            const engine::Object& holder = *word.Parent();
            if (&holder != card && holder.Get<engine::Renderer>() && holder.WorldAlpha() > shown + kUnseen)
                faults.push_back(fmt::format("{} shows without its word", holder.Path()));
        });
    }
    return faults;
}

class Lists : public testing::TestWithParam<engine::Size> {};

// The tour's screens, in both languages: a card at a list's edge is drawn opaque, a card that fits on the
// screen is drawn whole, and no button, box or ribbon is left showing without the words it holds.
TEST_P(Lists, CardsAtTheEdgesAreDrawnWholeOrWithoutTheirWords) {
    int screens = 0;
    const Tour::Look look = [&](Player& player, std::string_view screen) {
        ++screens;
        for (const std::string& fault : EdgeFaults(player.Engine()))
            ADD_FAILURE() << screen << " in " << player.Hub().language_Type << ": " << fault;
    };
    RunTour({.size = GetParam()}, look);
    EXPECT_GT(screens, 100);
}

INSTANTIATE_TEST_SUITE_P(Screens, Lists,
                         testing::Values(engine::Size{1136, 640}, engine::Size{1024, 768},
                                         engine::Size{2560, 1080}),
                         NameBySize());

}  // namespace
}  // namespace drive
