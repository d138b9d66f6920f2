#include <set>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "covering.h"
#include "drive/game_over_steps.h"
#include "drive/player.h"
#include "drive/steps.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/camera.h"
#include "screens.h"

// The score sheet shows the cards that each loser was left with, as readable as in a hand.
namespace drive {
namespace {

using engine::Object;
using engine::Rect;

/// The rank's sprite is 1.21 times the size of its type, so this is type of 16 pixels.
constexpr float kLeastRankHeight = 20;
/// The side of the small pip under the rank, in the units of the card's art.
constexpr float kPipSide = 0.93F;
/// The soft shadow at a card's edge, in units of the stage.
constexpr float kShadow = 0.04F;

/// The bodies of the cards on the sheet, from back to front.
std::vector<Object*> SheetCards(engine::Engine& engine) {
    std::vector<Object*> cards;
    for (const engine::Renderer* renderer : engine::DrawOrder(engine)) {
        Object& object = renderer->GetObject();
        if (object.Tag() == "Card" && IsUnder(object, "Sheet/Columns")) cards.push_back(&object);
    }
    return cards;
}

/// The corner of a card that shows its rank and suit: the rank and the small pip below it.
Rect Corner(Object& card) {
    const Rect rank = card.Require<engine::SpriteRenderer>("Number").WorldBounds();
    const Object& suit = card.Require("Suit");
    const float bottom = suit.Position().y - kPipSide * suit.WorldScale().y / 2;
    return Rect::Between({rank.x, bottom}, rank.Max());
}

/// The column of the sheet that a card lies in, which is named after its seat.
std::string_view ColumnOf(const Object& card) {
    const Object* column = &card;
    while (column->Parent() != nullptr && column->Parent()->Name() != "Columns") column = column->Parent();
    return column->Name();
}

/// Each card whose corner a card in front of it hides.
std::set<std::string> HiddenCorners(engine::Engine& engine) {
    std::set<std::string> hidden;
    const std::vector<Object*> cards = SheetCards(engine);
    for (auto card = cards.begin(); card != cards.end(); ++card) {
        for (auto front = card + 1; front != cards.end(); ++front) {
            const Rect shared =
                Corner(**card).Intersect((*front)->Require<engine::SpriteRenderer>().WorldBounds());
            if (shared.width > kShadow && shared.height > kShadow) {
                hidden.insert(fmt::format("{} #{}", ColumnOf(**card), card - cards.begin()));
            }
        }
    }
    return hidden;
}

/// Each card but the front one of its column whose lower right corner, where the big pip is, no card
/// in front of it hides: it would peek out beside the row below.
std::set<std::string> StrayPips(engine::Engine& engine) {
    std::set<std::string> stray;
    const std::vector<Object*> cards = SheetCards(engine);
    for (auto card = cards.begin(); card != cards.end(); ++card) {
        const Rect body = (*card)->Require<engine::SpriteRenderer>().WorldBounds();
        const engine::Vec2 pip{body.Max().x - 2 * kShadow, body.y + 2 * kShadow};
        bool hidden = false;
        bool front = true;
        for (auto later = card + 1; later != cards.end(); ++later) {
            if (ColumnOf(**later) != ColumnOf(**card)) continue;
            front = false;
            hidden = hidden || (*later)->Require<engine::SpriteRenderer>().WorldBounds().Contains(pip);
        }
        if (!hidden && !front) stray.insert(fmt::format("{} #{}", ColumnOf(**card), card - cards.begin()));
    }
    return stray;
}

class SheetShapes : public testing::TestWithParam<engine::Size> {
protected:
    SheetShapes() : player({.size = GetParam()}) { ReachMenu(player); }

    Player player;
};

TEST_P(SheetShapes, EveryRankAndSuitLeftIsWholeAndLargeEnoughToRead) {
    Arrange(player, {.south = "3a 3b 3c 2a 2b",
                     .east = "4a 5a 6a 7a 8a 9b 9c Tb Jc Qb Kd Ac 2c",
                     .north = "4b 5c Jd Qc",
                     .west = "6b 6c 7d Td Ka Kb Kc Ad"});
    SitDown(player);
    PlayCards(player, "3a 3b 3c 2a 2b");
    ReadSheet(player);

    EXPECT_EQ(HiddenCorners(player.Engine()), std::set<std::string>{});
    EXPECT_EQ(StrayPips(player.Engine()), std::set<std::string>{});

    const std::vector<Object*> cards = SheetCards(player.Engine());
    EXPECT_EQ(cards.size(), 13 + 4 + 8);
    const float pixelsPerUnit = static_cast<float>(GetParam().y) / player.Engine().GetCamera().View().height;
    for (Object* card : cards) {
        EXPECT_GE(card->Require<engine::SpriteRenderer>("Number").WorldBounds().height * pixelsPerUnit,
                  kLeastRankHeight);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SheetShapes, ScreenSizes(), NameBySize());

}  // namespace
}  // namespace drive
