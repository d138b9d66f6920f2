#pragma once

#include <vector>

#include "game/hub/photo_cache.h"
#include "game/lobby/frame/lobby_page.h"
#include "game/lobby/frame/row_list.h"
#include "game/lobby/players/player_view.h"

namespace game {

/// A page that lists other players. A tap on a row opens that player's card, and the card the full page.
/// Its root holds a "List", a "parts/player_card" and a "parts/player_page".
class PlayerListPage : public LobbyPage<> {
public:
    void UpdateInformation() override;
    void Transition() override;
    void Close() override;
    bool CloseDetails() override;
    ScrollList* CurrentList() override { return showsDetails_ ? nullptr : &rows_.Scroll(); }
    void OnDrag() override { HideCard(); }

protected:
    /// The names under which the touch router knows this page's objects.
    struct Buttons {
        const char* row;
        const char* card;
        const char* details;
    };

    PlayerListPage(GameManager& hub, CurrentScene screen) : LobbyPage(hub, screen), photos_(hub) {}

    /// Finds its objects and enters its buttons; for `Awake`.
    void Bind(RowLayout layout, const Buttons& buttons);
    /// Lists these from the top. Pictures that have been fetched are kept until the page closes.
    void ShowPlayers(std::vector<PlayerProfile> players);
    void HideCard();

    /// Fills what a row shows besides the player's name and portrait.
    virtual void FillRow(engine::Object& /*row*/, int /*index*/) {}

private:
    void OpenCard(const engine::Object& row);
    /// Puts the card beside the row.
    void PlaceCard(const engine::Object& row);
    void OpenDetails();

    std::vector<PlayerProfile> players_;
    /// The one on the card and the full page.
    PlayerProfile chosen_;
    PhotoCache photos_;
    /// Held so that no row has to decode its frame while the list scrolls.
    std::vector<engine::TexturePtr> frames_;
    RowList rows_;
    engine::Handle<engine::Object> card_;
    engine::Handle<engine::Object> details_;
    bool showsDetails_ = false;
};

}  // namespace game
