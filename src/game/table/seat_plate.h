#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/object.h"

namespace game {

/// Shows who sits in a seat and how they stand: picture, name, coins, cards left and the markers.
class SeatPlate {
public:
    explicit SeatPlate(engine::Object& root);

    void ShowPerson(const std::string& name, int level, std::string_view frame);
    const std::string& Name() const { return name_.Text(); }
    engine::SpriteRenderer& Picture() const { return picture_; }

    void ShowCoins(double coins);
    engine::TextMesh& CoinText() const { return coins_; }
    void ShowCount(std::size_t cards);

    /// It is this seat's turn.
    void ShowArrow(bool shown);
    /// Its play stands on the table. The one-card marker takes this one's place.
    void ShowUpper(bool shown);
    void LastOneCheck(std::size_t cards);
    void HideMarkers();

private:
    engine::SpriteRenderer& picture_;
    engine::TextMesh& name_;
    engine::TextMesh& level_;
    engine::TextMesh& coins_;
    engine::TextMesh& count_;
    engine::Object& arrow_;
    engine::Object& upper_;
    engine::Object& lastOne_;
};

}  // namespace game
