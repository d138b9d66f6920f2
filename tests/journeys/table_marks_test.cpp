#include <set>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "covering.h"
#include "drive/player.h"
#include "drive/sight.h"
#include "drive/table_steps.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/mask.h"
#include "rules/card_text.h"
#include "screens.h"

// Whatever the table says in a badge, a shout or a banner stays in sight of the cards on the felt.
namespace drive {
namespace {

using engine::Object;
using rules::HandKind;
using rules::HandOrder;

constexpr rules::PerSeat<std::string_view> kSeatNames{{"East", "West", "North", "South"}};

/// The parts of the table that tell the player something and must never sit under a card.
constexpr std::string_view kMarks[] = {
    // NOLINT(*-avoid-c-arrays): its length is its rows'.
    "Seat/LastOne", "Seat/Upper", "Effects/Ribbon", "Effects/Text", "Pass",
    "Clear/Ribbon", "Clear/Word", "YouWin/Text",    "noCards_",
};

bool IsMark(const Object& object) {
    return std::ranges::any_of(kMarks, [&](std::string_view mark) { return IsUnder(object, mark); });
}

/// Each mark that a card is drawn over, with the card.
std::set<std::string> CoveredMarks(engine::Engine& engine) {
    return Covered(engine, IsMark, IsCard);
}

/// What the player reads or taps while it is his turn: the cards, in his hand or on the felt, the seats
/// and the buttons.
bool IsInSight(const Object& object) {
    return IsCard(object) || IsUnder(object, "Seat") || IsUnder(object, "Bottom/Middle") ||
           IsUnder(object, "btn_Quick") || IsUnder(object, "btn_Setting");
}

bool IsNoHandNotice(const Object& object) {
    return IsUnder(object, "noCards_");
}

/// Each part in sight that the notice that no play beats the table overlaps, whichever is drawn over the
/// other, and each part of the notice that the edge of the screen cuts.
std::set<std::string> AroundTheNoHandNotice(engine::Engine& engine) {
    std::set<std::string> found = Covered(engine, IsInSight, IsNoHandNotice);
    found.merge(Covered(engine, IsNoHandNotice, IsInSight));
    for (const engine::Renderer* renderer : engine::DrawOrder(engine)) {
        const Object& object = renderer->GetObject();
        if (!IsNoHandNotice(object) || !renderer->IsVisible()) continue;
        const engine::Rect bounds = renderer->WorldBounds();
        const engine::Rect seen = bounds.Intersect(engine::VisibleArea(object));
        if (seen.width < bounds.width - 0.01F || seen.height < bounds.height - 0.01F)
            found.insert(fmt::format("{} cut by the edge", object.Path()));
    }
    return found;
}

/// The widest plays, each with the banner that it brings.
struct Show {
    std::string_view cards;
    rules::HandCode play;
};

constexpr Show kShows[] = {
    // NOLINT(*-avoid-c-arrays): its length is its rows'.
    {"3a 4b 5c 6d 7a", {HandKind::Straight, 1, 1, 5}},
    {"9a 9b 9c 9d Ka", {HandKind::Foak, 7, 4}},
    {"2d", {HandKind::Single, 13, 4}},
};

// The Chinese badges are pictures of other widths than the English ones.
class TableMarks : public testing::TestWithParam<SizeAndLanguage> {
protected:
    TableMarks() : player({.size = std::get<0>(GetParam()), .locale = std::string(std::get<1>(GetParam()))}) {
        player.WaitFor(game::CurrentScene::Menu);
        player.Save().HasAskDoubleCoin = true;
    }

    game::Seat& Seat(HandOrder order) const { return Table(player).SeatAt(order); }

    /// Lays a play on a seat's area as the table would, from cards of the pool.
    void Lay(HandOrder order, std::string_view cards) const {
        game::CardList laid;
        for (const rules::CardCode code : rules::Cards(cards)) {
            game::Cards& card = game::SpawnCard(Seat(order).holder);
            card.ShowFace(code);
            laid.emplace_back(card);
        }
        Seat(order).area.CardPlacement(std::move(laid));
    }

    /// Every seat but perhaps `acting` is down to its last card, and `acting` has just made this play over
    /// the others'.
    void Stage(HandOrder acting, const Show& show, bool othersPassed, bool actingHasOne) {
        for (const HandOrder order : rules::kSeats) {
            Seat(order).area.Reset();
            if (order == acting) continue;
            if (othersPassed) {
                Seat(order).area.Play("Pass");
            } else {
                Lay(order, kShows[0].cards);
                Seat(order).area.ShowBeaten();
            }
        }
        Lay(acting, show.cards);
        Seat(acting).area.EffectAnimation(show.play);
        for (const HandOrder order : rules::kSeats) {
            Seat(order).plate.LastOneCheck(order != acting || actingHasOne ? 1 : 2);
            Seat(order).plate.ShowUpper(order == acting);
        }
        player.Wait(1);
    }

    Player player;
};

TEST_P(TableMarks, NoBadgeShoutOrBannerLiesUnderACard) {
    Arrange(player, {.south = "3a 4a 5a 6a 7b 8b 9b Tc", .east = "3b", .north = "3c", .west = "3d"});
    SitDown(player);
    ASSERT_TRUE(WaitForTurn(player));
    for (const HandOrder acting : rules::kSeats) {
        for (const Show& show : kShows) {
            for (const bool othersPassed : {false, true}) {
                Stage(acting, show, othersPassed, !othersPassed);
                EXPECT_EQ(CoveredMarks(player.Engine()), std::set<std::string>{})
                    << show.cards << " by " << kSeatNames[acting] << (othersPassed ? " over passes" : "");
            }
        }
    }
}

TEST_P(TableMarks, TheNoticesOfRealRoundsStandClearOfTheCards) {
    Arrange(player, {.south = "3a 4a 9b Td Kc", .east = "2d 5a", .north = "5b 6a 7a", .west = "5c"});
    SitDown(player);
    PlayCards(player, "3a");
    ASSERT_TRUE(WaitForTurn(player));
    player.Wait(1);
    ASSERT_FALSE(FindActive(player.Engine(), "NoHand/noCards_").empty());
    EXPECT_EQ(CoveredMarks(player.Engine()), std::set<std::string>{}) << "the player has no play";
    EXPECT_EQ(AroundTheNoHandNotice(player.Engine()), std::set<std::string>{});

    Arrange(
        player,
        {.south = "3b 4b 5c 6d 7a 8b 9c Td Ja Qb Kc Ad 2a", .east = "5a", .north = "5b", .west = "3a 5d"});
    player.Hub().SwitchTo(game::CurrentScene::Gameplay);
    player.WaitUntil("the dragon", [&] { return Table(player).CurrentRound().Result().has_value(); });
    player.Wait(2.5F);
    EXPECT_EQ(CoveredMarks(player.Engine()), std::set<std::string>{}) << "the dragon";
}

INSTANTIATE_TEST_SUITE_P(Screens, TableMarks, testing::Combine(ScreenSizes(), BothLanguages()),
                         NameBySizeAndLanguage());

}  // namespace
}  // namespace drive
