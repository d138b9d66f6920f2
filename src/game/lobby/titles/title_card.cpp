/*
 * Fills one title's card: its name, win bonus and price, the crest and corners of its band, and
 * its state beside the player's title. DrawTitleCard writes the texts and the frame first, then
 * compares the title with the one after the player's own.
 */
#include "game/lobby/titles/title_card.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "game/hub/game_manager.h"
#include "game/hub/titles.h"
#include "game/lobby/frame/widgets.h"
#include "record/amount_text.h"

namespace game {
namespace {

/// The first title of each band; a band has its own crest and corners.
constexpr std::array kBandStarts{1, 7, 13, 19, 25, 30, 35};

void UpdateText(const Texts& texts, engine::Object& face, int title) {
    SetText(face, "Name/Text", NameOfTitle(texts, title));
    // Hundredths of a percent, which is as fine as a single-precision fraction reads cleanly.
    const double percent = std::round(BonusOfTitle(texts, title) * 10'000.0) / 100;
    SetText(face, "Contents", fmt::format("{} {}%", texts.Name("Title", "Win_Bonus"), percent));

    const TitlePrice price = PriceOfTitle(texts, title);
    // Coins come before diamonds if both are set; with neither, the whole price is hidden.
    SetShown(face, "Price", price.coins > 0 || price.diamonds > 0);
    SetText(face, "Price/Amount", record::CurrencyType(price.coins > 0 ? price.coins : price.diamonds));
    SetSprite(face, "Price/Icon", price.coins > 0 ? "icon_s_coin" : "icon_s_diamond");
}

void UpdateFrame(engine::Object& face, int title) {
    // Counts the bands that start at or before the title: title 6 gives 1, title 7 gives 2, and 35
    // or more gives 7. Titles must start at 1, as 0 would give band 0.
    const auto band = std::ranges::upper_bound(kBandStarts, title) - kBandStarts.begin();
    SetSprite(face, "Crest", fmt::format("crest_{}", band));
    for (engine::Object* corner : face.Require("Corners").Children())
        SetSprite(*corner, "", fmt::format("mid_frame{}", band));
    SetShown(face, "Middle", title == record::kTitles);
}

}  // namespace

void DrawTitleCard(const GameManager& hub, engine::Object& card, int title) {
    engine::Object& face = card.Require("Face");
    UpdateText(hub.texts, face, title);
    UpdateFrame(face, title);

    // With current title 5, titles up to 5 are marked received, 6 has the upgrade button, and 7
    // onward are locked and grey.
    const int next = hub.gameSave.CurrentTitle + 1;
    SetShown(face, "icon_Received", title < next);
    SetShown(card, "btn_TitleUpgrade", title == next);
    SetShown(face, "Lock", title > next);
    SetGreyed(face, title > next);
}

}  // namespace game
