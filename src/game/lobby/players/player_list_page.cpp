#include "game/lobby/players/player_list_page.h"

#include <cmath>

#include "engine/scene/collider.h"
#include "engine/scene/mask.h"
#include "game/hub/avatars.h"
#include "game/hub/game_manager.h"

namespace game {
namespace {

/// From the middle of a row up to the middle of its card.
constexpr float kCardRise = 1.69F;
/// The pointer's picture points right; the card's points down at its row, or up when the card is below it.
constexpr float kPointerTurn = 90;

}  // namespace

void PlayerListPage::Bind(RowLayout layout, const Buttons& buttons) {
    card_ = GetObject().Require(buttons.card);
    details_ = GetObject().Require("Details");
    rows_ = RowList(GetObject().Require("List"), std::move(layout), [this](engine::Object& row, int index) {
        ShowIdentity(row, players_.at(index), photos_);
        FillRow(row, index);
    });

    hub_.routes.OnButton(buttons.row, [this](engine::Object& button) { OpenCard(*button.Parent()); });
    hub_.routes.OnButton(buttons.card, [this] { HideCard(); });
    hub_.routes.OnButton(buttons.details, [this] { OpenDetails(); });
}

void PlayerListPage::ShowPlayers(std::vector<PlayerProfile> players) {
    std::vector<engine::TexturePtr> frames;
    frames.reserve(players.size());
    for (const PlayerProfile& player : players)
        frames.push_back(LoadFrameImage(GetEngine(), player.headFrame));
    frames_ = std::move(frames);
    players_ = std::move(players);
    rows_.Reset(static_cast<int>(players_.size()));
}

void PlayerListPage::UpdateInformation() {
    rows_.Update();
    photos_.Update();
}

void PlayerListPage::Transition() {
    hub_.LoadingAnimation(false);
    HideCard();
    LobbyPage::Transition();
}

void PlayerListPage::Close() {
    showsDetails_ = false;
    details_->Require<engine::Animation>().Stop();
    details_->SetActive(false);
    ShowPlayers({});
    photos_.Clear();
    LobbyPage::Close();
}

void PlayerListPage::OpenCard(const engine::Object& row) {
    chosen_ = players_.at(RowList::IndexOf(row));
    ShowIdentity(*card_, chosen_, photos_);
    ShowCard(*card_, chosen_);

    // A list that coasted on would carry the row away from under its card.
    rows_.Scroll().JumpTo(rows_.Scroll().Position());
    PlaceCard(row);

    HideCard();
    card_->SetActive(true);
    card_->Require<engine::Animation>().Play("Info_In");
}

void PlayerListPage::PlaceCard(const engine::Object& row) {
    // Above the row, as long as the card stays within the list; a card above the top rows would hide the
    // tabs and the title, so it goes below them, and its pointer turns to point up at the row.
    const float rise = kCardRise * row.WorldScale().y;
    const float halfHeight = card_->Require<engine::BoxCollider>().size.y / 2 * card_->WorldScale().y;
    const bool above = row.Position().y + rise + halfHeight <= engine::VisibleArea(row).Max().y;
    engine::Vec3 position = card_->Position();
    position.y = row.Position().y + (above ? rise : -rise);
    card_->SetPosition(position);

    engine::Object& pointer = card_->Require("Pointer");
    engine::Vec3 tip = pointer.LocalPosition();
    tip.y = above ? -std::abs(tip.y) : std::abs(tip.y);
    pointer.SetLocalPosition(tip);
    pointer.SetLocalEulerAngles({0, 0, above ? -kPointerTurn : kPointerTurn});
}

void PlayerListPage::HideCard() {
    card_->Require<engine::Animation>().Stop();
    card_->SetActive(false);
}

void PlayerListPage::OpenDetails() {
    HideCard();
    engine::Object& sheet = details_->Require("Sheet");
    ShowIdentity(sheet, chosen_, photos_);
    ShowSheet(sheet, chosen_, hub_.texts);
    showsDetails_ = true;
    details_->Require<engine::Animation>().Play("Details_In");
}

bool PlayerListPage::CloseDetails() {
    if (!std::exchange(showsDetails_, false)) return false;
    details_->Require<engine::Animation>().Play("Details_Out");
    return true;
}

}  // namespace game
