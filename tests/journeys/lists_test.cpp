#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <glm/common.hpp>
#include <gmock/gmock.h>

#include "drive/sight.h"
#include "drive/tour.h"
#include "engine/engine.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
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

/// Where a card's pictures and words lie, whether they show or not.
void AddDrawnBounds(const engine::Object& object, std::optional<engine::Rect>& bounds) {
    if (!object.ActiveSelf()) return;
    if (const auto* renderer = object.Get<engine::Renderer>()) {
        const engine::Rect own = renderer->WorldBounds();
        bounds = bounds ? engine::Rect::Between(glm::min(bounds->Min(), own.Min()),
                                                glm::max(bounds->Max(), own.Max()))
                        : own;
    }
    for (const engine::Object* child : object.Children()) AddDrawnBounds(*child, bounds);
}

bool Contains(const engine::Rect& outer, const engine::Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x &&
           inner.Max().y <= outer.Max().y;
}

/// Whether `object` is drawn as part of a word, as an outline is, or is one.
bool InWord(const engine::Object& object, const engine::Object& card) {
    for (const engine::Object* above = &object; above != &card; above = above->Parent()) {
        if (game::IsWord(*above)) return true;
    }
    return false;
}

float Area(const engine::Rect& rect) {
    return rect.Empty() ? 0 : rect.width * rect.height;
}

/// The pictures that a word lies on in what holds it, such as a button, a box or a ribbon, or the halves of
/// one, that show more than the word does. What holds it is the object above it, unless that is the card, or
/// a group of the card's own pictures about as large as the card.
std::vector<std::string> ShownWithout(const engine::Object& card, engine::Object& word,
                                      const engine::Rect& cardBounds) {
    constexpr float kCardsShare = 0.5F;
    constexpr float kLiesOn = 0.25F;
    std::vector<std::string> shown;
    engine::Object& holder = *word.Parent();
    std::optional<engine::Rect> bounds;
    AddDrawnBounds(holder, bounds);
    if (&holder == &card || Area(*bounds) > kCardsShare * Area(cardBounds)) return shown;
    const float wordShown = word.WorldAlpha();
    const engine::Rect wordBounds = word.Get<engine::Renderer>()->WorldBounds();
    holder.ForEach([&](engine::Object& picture) {
        const auto* renderer = picture.Get<engine::Renderer>();
        if (renderer && picture.ActiveInHierarchy() && !InWord(picture, holder) &&
            picture.WorldAlpha() > wordShown + kUnseen &&
            Area(renderer->WorldBounds().Intersect(wordBounds)) > kLiesOn * Area(wordBounds))
            shown.push_back(picture.Path());
    });
    return shown;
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
        bool pictured = false;
        card->ForEach([&](engine::Object& picture) {
            pictured = pictured || (picture.Get<engine::Renderer>() && !game::IsWord(picture) &&
                                    picture.ActiveInHierarchy() && picture.WorldAlpha() > 1 - kUnseen);
        });
        if (!pictured) faults.push_back(fmt::format("{} is in sight but shows nothing", card->Path()));
        card->ForEach([&](engine::Object& word) {
            if (!game::IsWord(word) || !word.ActiveInHierarchy() || word.Parent() == nullptr) return;
            const float shown = word.WorldAlpha();
            if (whole && shown < 1 - kUnseen)
                faults.push_back(
                    fmt::format("{} is whole in sight but its word {} is hidden", card->Path(), word.Path()));
            if (shown > kUnseen && shown < 1 - kUnseen)
                faults.push_back(fmt::format("{} is left half shown ({:.2f})", word.Path(), shown));
            for (const std::string& holder : ShownWithout(*card, word, *bounds))
                faults.push_back(fmt::format("{} shows without its word {}", holder, word.Name()));
        });
    }
    return faults;
}

class Lists : public testing::TestWithParam<SizeAndWalk> {};

// Each walk of the tour, in both languages: a card at a list's edge is drawn opaque, a card that fits on the
// screen is drawn whole, no word is left half faded, and no button, box or ribbon is left showing without
// the words it holds.
TEST_P(Lists, CardsAtTheEdgesAreDrawnWholeOrWithoutTheirWords) {
    const auto& [size, walk] = GetParam();
    int screens = 0;
    const Tour::Look look = [&](Player& player, std::string_view screen) {
        ++screens;
        for (const std::string& fault : EdgeFaults(player.Engine()))
            ADD_FAILURE() << screen << " in " << player.Hub().language_Type << ": " << fault;
    };
    RunTour({.size = size}, look, walk);
    EXPECT_GT(screens, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, Lists,
                         testing::Combine(testing::Values(engine::Size{1136, 640}, engine::Size{1024, 768},
                                                          engine::Size{2560, 1080}),
                                          testing::ValuesIn(WalkNames())),
                         NameBySizeAndWalk());

/// The rows of a list whose words all show.
int RowsShown(engine::Engine& engine) {
    int shown = 0;
    for (engine::Object* row : ListedCards(engine)) {
        int words = 0;
        int hidden = 0;
        row->ForEach([&](engine::Object& word) {
            if (!game::IsWord(word) || !word.ActiveInHierarchy()) return;
            ++words;
            if (word.WorldAlpha() < 1 - kUnseen) ++hidden;
        });
        if (words > 0 && hidden == 0) ++shown;
    }
    return shown;
}

/// The share of the screen's height below all that the object at `path` draws.
float EmptyBelow(engine::Engine& engine, std::string_view path) {
    const engine::Rect view = engine.GetCamera().View();
    float lowest = view.Max().y;
    FindActive(engine, path).at(0)->ForEach([&](engine::Object& object) {
        const auto* renderer = object.Get<engine::Renderer>();
        if (renderer && object.ActiveInHierarchy() && object.WorldAlpha() > 0)
            lowest = std::min(lowest, renderer->WorldBounds().Intersect(engine::VisibleArea(object)).y);
    });
    return (lowest - view.y) / view.height;
}

/// A screen of the tour, the walk that reaches it, and the path of the part of its page that it draws lowest.
struct TourPage {
    std::string_view screen;
    std::string_view walk;
    std::string_view root;
};

constexpr TourPage kListPages[] = {{"history", "history", "History"},
                                   {"rankings_coins", "rankings", "Leaderboards"},
                                   {"friends", "friends", "Friends"}};
constexpr TourPage kCardPages[] = {{"store", "store", "Purchase"},
                                   {"quests", "quests", "Quests"},
                                   {"guide", "guide", "Daily"},
                                   {"titles", "titles", "Titles"},
                                   {"rooms", "menu", "Level/Anchor"}};

/// The buttons below `path` that stand for a whole card, the panel of their own or of their parent, and
/// whose collider leaves part of its height, or more than a little below it, where a tap misses the card.
std::vector<std::string> CardsTappedInPart(engine::Engine& engine, std::string_view path) {
    constexpr float kSlack = 0.3F;
    std::vector<std::string> missed;
    FindActive(engine, path).at(0)->ForEach([&](engine::Object& button) {
        const auto* collider = button.Get<engine::BoxCollider>();
        if (collider == nullptr || !button.Name().starts_with("btn_") || !button.ActiveInHierarchy()) return;
        const engine::Object* panel = button.Find("Panel");
        if (panel == nullptr && button.Parent() != nullptr) panel = button.Parent()->Find("Panel");
        if (panel == nullptr) return;
        const engine::Rect card = panel->Get<engine::Renderer>()->WorldBounds();
        const engine::Rect taps = collider->WorldBounds();
        if (taps.y > card.y + kSlack || taps.Max().y < card.Max().y - kSlack || taps.y < card.y - kSlack)
            missed.push_back(button.Path());
    });
    return missed;
}

struct Fill {
    int rows = 0;
    float emptyBelow = 0;
    std::vector<std::string> tappedInPart;
};

/// The walks of the tour that reach `pages`.
std::vector<std::string_view> WalksTo(std::span<const TourPage> pages) {
    std::vector<std::string_view> walks;
    for (const TourPage& page : pages) walks.push_back(page.walk);
    return walks;
}

/// How each of `pages` fills a screen of `size`, in English.
std::map<std::string, Fill, std::less<>> FillOf(engine::Size size, std::span<const TourPage> pages) {
    std::map<std::string, Fill, std::less<>> fills;
    const Tour::Look look = [&](Player& player, std::string_view screen) {
        if (player.Hub().IsChinese()) return;
        for (const TourPage& page : pages) {
            if (screen == page.screen)
                fills[std::string(screen)] = {RowsShown(player.Engine()),
                                              EmptyBelow(player.Engine(), page.root),
                                              CardsTappedInPart(player.Engine(), page.root)};
        }
    };
    for (const std::string_view walk : WalksTo(pages)) RunTour({.size = size}, look, walk);
    return fills;
}

class TallScreens : public testing::TestWithParam<engine::Size> {};

// A screen taller than 16:9 shows more rows, leaves no wide band empty below its lists, and a card that grows
// is still tapped wherever it is tapped.
TEST_P(TallScreens, ListsGrowIntoTheHeight) {
    static const auto wide = FillOf({1136, 640}, kListPages);
    std::vector<TourPage> pages(std::begin(kListPages), std::end(kListPages));
    pages.insert(pages.end(), std::begin(kCardPages), std::end(kCardPages));
    const auto tall = FillOf(GetParam(), pages);
    for (const TourPage& page : pages) ASSERT_TRUE(tall.contains(page.screen)) << page.screen;
    for (const TourPage& page : kListPages) {
        ASSERT_TRUE(wide.contains(page.screen)) << page.screen;
        EXPECT_GE(tall.find(page.screen)->second.rows, wide.find(page.screen)->second.rows + 3)
            << page.screen;
    }
    for (const TourPage& page : kCardPages)
        EXPECT_THAT(tall.find(page.screen)->second.tappedInPart, testing::IsEmpty()) << page.screen;
    for (const TourPage& page : pages)
        EXPECT_LT(tall.find(page.screen)->second.emptyBelow, 0.16F) << page.screen;
}

INSTANTIATE_TEST_SUITE_P(Screens, TallScreens,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1280, 1024}), NameBySize());

}  // namespace
}  // namespace drive
