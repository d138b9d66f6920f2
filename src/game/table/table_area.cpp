/*
 * Shows one play on the felt. CardPlacement clears the area and takes over the new cards,
 * EffectAnimation then chooses the clip and dresses the banner for the play, and ShowBeaten greys
 * the cards once they are outdone. The area holds its cards until Reset gives them back.
 */
#include "game/table/table_area.h"

#include <optional>

#include "engine/clips/animation.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/hub/labels.h"
#include "game/table/shouts.h"
#include "game/table/voices.h"

namespace game {
namespace {

using rules::HandKind;

constexpr float kSpacing = 1.2F;

/// Sprite names; only the strongest plays have a frame.
struct Banner {
    std::string_view frame;
    std::string_view ribbon;
    std::string_view caption;
};

std::optional<Banner> BannerOf(rules::HandCode play) {
    // Tested before the switch, because the top card is a single and would otherwise end in the
    // default with no banner.
    if (IsTopCard(play)) return Banner{"effect_frame_2", "ribbons_blue2", "zelk_"};
    switch (play.kind) {
        case HandKind::Toak: return Banner{"", "ribbons_blue3", "toak_"};
        case HandKind::Straight: return Banner{"", "ribbons_blue3", "straight_"};
        case HandKind::FullHouse: return Banner{"", "ribbons_red3", "fullHouse_"};
        case HandKind::Foak: return Banner{"effect_frame_1", "ribbons_red", "foak_"};
        case HandKind::StraightFlush: return Banner{"effect_frame_1", "ribbons_red", "straightFlush_"};
        default: return std::nullopt;
    }
}

}  // namespace

TableArea::TableArea(engine::Object& root)
    : root_(root), row_(root.Require("Cards")), animation_(root.Require<engine::Animation>()) {}

void TableArea::CardPlacement(CardList cards) {
    Reset();
    cards_ = std::move(cards);
    for (std::size_t index = 0; index < cards_.size(); ++index) {
        Cards& card = *cards_[index];
        card.ShowFace(card.Code());
        card.SetGrey(false);
        card.SetRaised(false);
        card.SetReach(Cards::Reach::None);
        card.GlideTo(row_, kSpacing * CentredSlot(index, cards_.size()));
    }
}

void TableArea::EffectAnimation(rules::HandCode play) {
    // The dragon has a whole clip to itself, so the banner sprites are left untouched.
    if (play.kind == HandKind::Dragon) return Play("Effect_Dragon");
    const std::optional<Banner> banner = BannerOf(play);
    if (!banner) return Play("PlayCard");

    root_.Require<engine::SpriteRenderer>("Effects/Frame").SetSprite(banner->frame);
    root_.Require<engine::SpriteRenderer>("Effects/Ribbon").SetSprite(banner->ribbon);
    root_.Require<LocalizedSprite>("Effects/Text").SetStem(banner->caption);
    Play("Effect_Play");
    // The top card, four of a kind and the straight flush name a frame, so sparks go with these
    // and not with a straight, for instance.
    if (!banner->frame.empty()) Shout(root_.Require("Sparks"));
}

void TableArea::ShowBeaten() {
    if (cards_.empty()) return;
    // Brings an effect that is still running to its end, so that the next clip does not start from
    // a half-played one.
    animation_.Finish();
    for (const auto& card : cards_) card->SetGrey(true);
    Play("Beaten");
}

void TableArea::Play(std::string_view clip) {
    animation_.Play(clip);
}

bool TableArea::IsAnimating() const {
    return animation_.IsPlaying();
}

void TableArea::Reset() {
    ReturnCards(cards_);
    Play("Empty");
    // Finishing at once puts the cleared look in place now, not over the coming frames.
    animation_.Finish();
}

}  // namespace game
