/*
 * Draws a quest card from one `QuestStanding`, which is worked out once so that stars, progress
 * and reward agree. Whether a reward is waiting decides between the number and the words on the
 * bar, and between the claim button and the promise.
 */
#include "game/lobby/quests/quest_card.h"

#include <algorithm>
#include <array>

#include "engine/graphics/sprite_renderer.h"
#include "game/hub/game_manager.h"
#include "game/lobby/frame/widgets.h"
#include "record/amount_text.h"

namespace game {
namespace {

constexpr int kStars = 3;
/// Every three claims fill the row of stars once more, in the next colour.
constexpr std::array kStarSprites{"Quest_Star", "Quest_Star_Green", "Quest_Star_Blue"};
constexpr engine::Color kUnlitCrown{0.5F, 0.5F, 0.65F, 1};

void DrawStars(engine::Object& card, int claimed) {
    // Subtracting 1 keeps a full row until the next claim: 3 claimed gives round 0 with 3 lit, 4
    // gives round 1 with 1 lit. Nothing claimed gives round 0 with none lit.
    const int round = std::max(claimed - 1, 0) / kStars;
    int lit = claimed - round * kStars;
    for (engine::Object* star : card.Require("Stars").Children()) {
        SetSprite(*star, "", lit-- > 0 ? kStarSprites.at(round) : "icon_star_off");
    }
}

void DrawLevel(engine::Object& card, const QuestStanding& standing, int topLevel) {
    const bool complete = standing.claimed == topLevel;
    // With 9 of the 10 achievement levels claimed and the last not yet reached, an unlit crown
    // replaces the stars. While the last reward waits, the stars stay, all three in the third
    // colour. Daily quests have too few levels for this and get the crown only when complete.
    const bool crownIsNext = standing.claimed == record::kAchievementLevels - 1 && !standing.IsWaiting();
    const bool crowned = complete || crownIsNext;
    SetShown(card, "Completed", complete);
    SetShown(card, "Crown", crowned);
    SetShown(card, "Stars", !crowned);
    card.Require<engine::SpriteRenderer>("Crown").SetColor(complete ? engine::kWhite : kUnlitCrown);
    if (!crowned) DrawStars(card, standing.claimed);
}

void DrawProgress(engine::Object& bar, const QuestStanding& standing) {
    // Progress is capped at the goal, so a count beyond it does not overfill the bar.
    SetFill(bar, "", static_cast<float>(standing.progress) / static_cast<float>(standing.goal));
    SetText(bar, "Number",
            record::CurrencyType(standing.progress) + "/" + record::CurrencyType(standing.goal));
    SetShown(bar, "Number", !standing.IsWaiting());
    SetShown(bar, "Quest_Progress_Words_", standing.IsWaiting());
}

void DrawReward(engine::Object& card, const QuestStanding& standing) {
    // Once every level is claimed, this still shows the last reward.
    SetText(card, "Reward/Money", std::to_string(standing.reward));
    SetSprite(card, "Reward/Coin", IsCoinReward(standing.reward) ? "s_coin_1" : "icon_s_diamond");
    SetShown(card, "btn_GetReward", standing.IsWaiting());
    SetShown(card, "Promise", !standing.IsWaiting());
}

}  // namespace

void DrawQuestCard(const GameManager& hub, engine::Object& card, const QuestBook& book, int number) {
    SetText(card, "Title/Text", hub.texts.Name(book.section, book.Key(number)));
    SetText(card, "Content", hub.texts.Content(book.section, book.Key(number)));
    // Depends on the number alone, so cards with the same number in both books share a picture.
    SetSprite(card, "Picture", "quest_" + std::to_string(number));

    const QuestStanding standing = StandingOn(book, number, hub.gameSave, hub.texts);
    DrawLevel(card, standing, book.TopLevel());
    DrawProgress(card.Require("Exp"), standing);
    DrawReward(card, standing);
}

}  // namespace game
