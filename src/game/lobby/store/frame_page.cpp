/*
 * Shows the avatar frames as cards on pages of five, and lets the player buy or wear one. The
 * first Refresh spawns the cards, and each later one rewrites them from the save. Choose wears an
 * unlocked frame at once, or keeps a copy of a locked one and asks; Confirm pays for that copy,
 * unlocks it and ends in Wear, which saves and redraws. The dots and arrows follow the list
 * through ChangePage.
 */
#include "game/lobby/store/frame_page.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/collider.h"
#include "engine/scene/pool.h"
#include "game/hub/avatars.h"
#include "game/hub/card_pool.h"
#include "game/hub/game_manager.h"
#include "game/hub/wallet.h"
#include "game/lobby/frame/widgets.h"
#include "record/amount_text.h"

namespace game {
namespace {

constexpr int kCardsPerPage = 5;
// Whole pages are counted, so the table's length must be a multiple of five for the last cards to
// have a page.
constexpr int kPages = std::tuple_size_v<record::FrameTable> / kCardsPerPage;
constexpr int kPageLength = 18;
constexpr int kCardSpacing = 3;

// Cards sit around the middle of their page: index 0 lies at -6 and index 4 at 6, while index 5
// opens the next page at 18 - 6 = 12.
float CardX(int index) {
    const int fromMiddle = index % kCardsPerPage - kCardsPerPage / 2;
    const int x = index / kCardsPerPage * kPageLength + fromMiddle * kCardSpacing;
    return static_cast<float>(x);
}

void DrawProfile(engine::SpriteRenderer& profile, const engine::TexturePtr& photo, const std::string& id,
                 bool levelReached) {
    ShowPhoto(profile, photo);
    // The greying below multiplies the colour it finds, and a card is drawn many times, so the
    // picture starts from white again.
    profile.SetColor(engine::kWhite);
    ChangeAvatarFrame(profile, id);
    if (levelReached) return;

    profile.GetObject().ForEach([](engine::Object& part) {
        auto& sprite = part.Require<engine::SpriteRenderer>();
        sprite.SetColor(sprite.GetColor() * kGreyedOut);
    });
}

}  // namespace

// The turn callback reaches the list through this page, so it must not run before the base class
// is built.
FramePage::FramePage(GameManager& hub, engine::Object& root)
    : StorePage(hub, root, {.paging = Paging{.length = kPageLength, .count = kPages, .onTurn = [this](int) {
                                                 ChangePage();
                                             }}}) {
    hub.routes.OnButton("btn_Frames_Previous", [this] { List().TurnTo(List().CurrentPage() - 1); });
    hub.routes.OnButton("btn_Frames_Next", [this] { List().TurnTo(List().CurrentPage() + 1); });
}

void FramePage::Refresh() {
    // Cards are spawned once, while the list is empty; a second spawn would double every name that
    // Card looks up.
    if (List().Anchor().Children().empty()) SpawnCards();
    for (const record::AvatarFrame& frame : hub_.gameSave.avatarFrames) DrawCard(frame);
    ChangePage();
    hub_.LoadingAnimation(false);
}

// The level is not checked here: DrawCard switches off the button of a frame whose level is not
// reached. A name that is not in the table does nothing.
void FramePage::Choose(const std::string& card) {
    const record::FrameTable& frames = hub_.gameSave.avatarFrames;
    const auto* frame = std::ranges::find(frames, card, &record::AvatarFrame::id);
    if (frame == frames.end()) return;

    if (frame->unlocked) return Wear(card);
    selectedAvatarFrame_ = *frame;
    AskToSpend({.text = hub_.texts.Message("TEXT_NOTICE_DIAMOND_AVATARFRAME"),
                .kind = kBuyFrame,
                .rewards = frame->price});
}

void FramePage::Confirm() {
    if (!Affords(static_cast<int>(selectedAvatarFrame_.price))) return;
    // Neither the payment nor the unlocking is saved here; Wear saves both together with the new
    // choice.
    DiamondUpdate(hub_, -static_cast<int>(selectedAvatarFrame_.price), Save::No);
    record::UnlockFrame(hub_.gameSave, selectedAvatarFrame_.id);
    hub_.sounds.Play(Effect::Reward);
    Wear(selectedAvatarFrame_.id);
}

// Serves both a fresh purchase and a frame owned before. The profile picture may be absent, and
// the Refresh moves the worn mark from the old card to the new.
void FramePage::Wear(const std::string& id) {
    hub_.gameSave.CurrentAvatarFrame = id;
    if (hub_.profileSprite) ChangeAvatarFrame(*hub_.profileSprite, id);
    hub_.SaveGame();
    Refresh();
}

void FramePage::SpawnCards() {
    engine::Pool& pool = hub_.GetEngine().GetPool(kCardPool);
    int index = 0;
    for (const record::AvatarFrame& frame : hub_.gameSave.avatarFrames) {
        engine::Object& card = pool.Spawn("AvatarFrame", List().Anchor());
        // The frame's id becomes the card's name, by which DrawCard finds the card and a tap tells
        // Choose which frame is meant.
        card.SetName(frame.id);
        card.SetLocalPosition({CardX(index++), 0, 0});
    }
}

void FramePage::DrawCard(const record::AvatarFrame& frame) {
    const record::GameSave& save = hub_.gameSave;
    const bool levelReached = save.CurrentTitleLevel >= frame.level;
    const bool worn = frame.id == save.CurrentAvatarFrame;

    engine::Object& card = Card(frame.id);
    // A level not reached wins over the worn look, so such a card is grey in either case.
    SetSprite(card, "Panel", !levelReached ? "card_grey" : worn ? "card_emerald" : "card_plum");
    DrawProfile(card.Require<engine::SpriteRenderer>("Profile"), hub_.selfTexture, frame.id, levelReached);
    SetShown(card, "Level", levelReached);
    SetText(card, "Level/Text", std::to_string(save.CurrentTitleLevel));
    SetShown(card, "LevelRequirement", !levelReached);
    SetText(card, "LevelRequirement/Text", fmt::format("LV.{}", frame.level));
    SetShown(card, "Price", !frame.unlocked);
    SetAmount(card, "Price", record::CurrencyType(frame.price));
    SetShown(card, "Owned", frame.unlocked);

    // At level 12, an owned frame of level 10 that is not worn gets a green button with "equip_",
    // the worn one a black button with "current_", and a frame of level 20 a black one with
    // "locked_".
    const bool acts = levelReached && !worn;
    const char* ownedWord = worn ? "current_" : "equip_";
    const char* word = frame.unlocked ? ownedWord : "purchase_";
    engine::Object& button = card.Require("btn_purchase_buyframe");
    button.Require<engine::BoxCollider>().SetEnabled(acts);
    SetSprite(button, "", acts ? "btn_bg_green" : "btn_bg_black");
    SetSprite(button, "Text", hub_.Localized(levelReached ? word : "locked_"));
}

void FramePage::ChangePage() {
    const int current = List().CurrentPage();
    for (int page = 0; page < kPages; ++page)
        SetSprite(Root(), fmt::format("Dots/{}", page + 1), page == current ? "Slide_yellow" : "Slide_blue");
    // Hiding the arrows at both ends keeps their turns within pages 0 to kPages - 1.
    SetShown(Root(), "btn_Frames_Previous", current > 0);
    SetShown(Root(), "btn_Frames_Next", current < kPages - 1);
}

}  // namespace game
