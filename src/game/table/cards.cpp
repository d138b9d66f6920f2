/*
 * Dresses pooled objects as playing cards and moves them about the table. `SpawnCard` takes one
 * from the pool, `ShowFace` or `ShowBack` gives it a code and pictures, and `ReturnCards` hands it
 * back. A card is two nested objects: the root carries its place and the clips that move it
 * between parents, while the body carries the sprites, the collider and the clips that raise and
 * lower it. Raising and moving therefore act on different objects.
 */
#include "game/table/cards.h"

#include <array>

#include <fmt/core.h>

#include "engine/clips/animation.h"
#include "engine/engine.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/collider.h"
#include "engine/scene/fields.h"
#include "engine/scene/pool.h"
#include "rules/hand_order.h"

namespace game {
namespace {

using engine::Animation;
using engine::SpriteRenderer;
using engine::Vec3;

constexpr float kGrey = 0.5F;
// Court values start here, so a value less `kJack` is its index in `kCourtPictures`.
constexpr int kJack = rules::kTen + 1;
constexpr std::array kCourtPictures{"j", "q", "k"};

// The art is drawn as large as it shows in the hand, so that it is sharp there; these are its units.
constexpr float kWidth = 2.7F;
constexpr float kStripWidth = 1.11F;

}  // namespace

void Cards::Declare(engine::Fields& fields) {
    fields.Add("greyShare", greyShare_);
}

// A card from the pool still bears the marks of its last use, so all of its state is put back
// here.
void Cards::OnSpawned() {
    canEnter = true;
    // Set directly, because `SetRaised` would play the lowering clip on a card that was returned
    // while up.
    selfState_ = State::Down;
    SetGrey(false);
    SetReach(Reach::None);
    for (engine::Object* part : {&Root(), &GetObject()}) {
        // Stopped before offset and alpha are reset, so that a running clip cannot write over
        // them.
        part->Require<Animation>().Stop();
        part->SetOffset(Vec3(0));
        part->SetAlpha(1);
    }
}

void Cards::ShowFace(rules::CardCode code) {
    code_ = code;
    const bool black = code.suit == 1 || code.suit == rules::kSuitCount;
    // The ace lies above the king and is left out, which keeps the index into the pictures between
    // 0 for the jack and 2 for the king.
    const bool court = code.value >= kJack && code.value < rules::kAce;

    engine::Object& body = GetObject();
    body.Require<SpriteRenderer>().SetSprite("card");
    body.Require<SpriteRenderer>("Number").SetSprite(fmt::format("{}_{}", black ? 'b' : 'r', code.value));
    body.Require<SpriteRenderer>("Suit").SetSprite(fmt::format("suit_{}{}", code.suit, court ? "s" : ""));
    // The empty name removes the court picture that an earlier face may have left.
    body.Require<SpriteRenderer>("Suit_A").SetSprite(court ? kCourtPictures.at(code.value - kJack) : "");
}

void Cards::ShowBack(rules::CardCode code) {
    // The code is kept even though it does not show, as hidden hands are also searched by it.
    code_ = code;
    GetObject().Require<SpriteRenderer>().SetSprite("icon_ai_card");
    for (engine::Object* part : GetObject().Children()) part->Require<SpriteRenderer>().SetSprite("");
}

void Cards::SetGrey(bool grey) {
    // `greyShare_` sets how far the colour goes from white to `kGrey`: a share of 1 gives 0.5, a
    // share of 0.5 gives 0.75.
    const engine::Color color{Vec3(grey ? engine::Lerp(1.0F, kGrey, greyShare_) : 1), 1};
    GetObject().ForEach([&](engine::Object& part) { part.Require<SpriteRenderer>().SetColor(color); });
}

void Cards::SetRaised(bool raised) {
    // Without this, a repeated call would start the clip again on a card that is already in place.
    if (raised == IsRaised()) return;
    selfState_ = raised ? State::Up : State::Down;
    GetObject().Require<Animation>().Play(raised ? "Card_Up" : "Card_Down");
}

void Cards::SetReach(Reach reach) {
    auto& collider = GetObject().Require<engine::BoxCollider>();
    collider.SetEnabled(reach != Reach::None);
    collider.size.x = reach == Reach::Strip ? kStripWidth : kWidth;
    // Shifts the strip to the card's left edge: (1.11 - 2.7) / 2 is -0.795, and half a strip
    // further left is -1.35, where the full width also begins.
    collider.center.x = reach == Reach::Strip ? (kStripWidth - kWidth) / 2 : 0;
}

void Cards::GlideTo(engine::Object& parent, float x) {
    Move(parent, x, "Card_Glide");
}

void Cards::StowIn(engine::Object& parent) {
    Move(parent, 0, "Card_Stow");
}

// The card is put in its place at once. Offset and scale keep it looking unmoved, and the clip eases them
// out.
void Cards::Move(engine::Object& parent, float x, const char* clip) const {
    engine::Object& root = Root();
    // Read before the change of parent, which keeps the local values and so alters where and how
    // large the card appears.
    const Vec3 position = root.Position();
    const Vec3 scale = root.WorldScale();
    root.SetParent(&parent, engine::Keep::Local);
    root.SetLocalPosition({x, 0, 0});
    // The distance back to the old place, in the new parent's units: 10 units away under a parent
    // of scale 2 gives an offset of 5.
    root.SetOffset((position - parent.TransformPoint({x, 0, 0})) / parent.WorldScale());
    root.SetLocalScale(scale / parent.WorldScale());

    auto& animation = root.Require<Animation>();
    animation.Stop();
    animation.Play(clip);
}

void PreloadCards(engine::Engine& engine) {
    // Three full hands can be left, and each then shows both at its seat and on the score sheet.
    constexpr int kMostInUse = 2 * 3 * rules::kDeckSize / rules::kSeatCount;
    // With 52 cards and four seats this is 78: three hands of 13, each shown twice.
    engine.GetPool(kCardPool).Preload(kCardPrefab, kMostInUse);
}

Cards& SpawnCard(engine::Object& parent) {
    return parent.GetEngine().GetPool(kCardPool).Spawn(kCardPrefab, parent).Require<Cards>("Card");
}

void ReturnCards(CardList& cards) {
    // The root is what the pool spawned, and the `Cards` component sits on its child, so it is the
    // root that goes back.
    for (const auto& card : cards) card->GetEngine().GetPool(kCardPool).Despawn(card->Root());
    cards.clear();
}

}  // namespace game
