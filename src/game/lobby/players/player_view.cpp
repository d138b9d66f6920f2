#include "game/lobby/players/player_view.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <utf8.h>

#include "engine/graphics/text_mesh.h"
#include "game/hub/avatars.h"
#include "game/hub/photo_cache.h"
#include "game/hub/texts.h"
#include "game/lobby/frame/widgets.h"
#include "record/amount_text.h"

namespace game {
namespace {

constexpr std::size_t kLongestName = 15;

struct Tally {
    int wins = 0;
    int losses = 0;
    float winRate = 0;
};

Tally TallyOf(const PlayerProfile& player) {
    if (player.plays <= 0) return {};
    const int wins = std::clamp(player.wins, 0, player.plays);
    return {wins, player.plays - wins, static_cast<float>(wins) / static_cast<float>(player.plays) * 100};
}

std::string Percentage(const Tally& tally) {
    return fmt::format("{} %", std::lround(tally.winRate));
}

float NameSize(const std::string& name) {
    return std::min(35.0F, 40 - static_cast<float>(utf8::distance(name.begin(), name.end())));
}

}  // namespace

std::string ShownName(std::string_view name) {
    // The final space turns a sequence that is cut short into an invalid one.
    std::u32string characters = utf8::utf8to32(utf8::replace_invalid(std::string(name) + ' '));
    characters.pop_back();
    std::ranges::replace_if(characters, [](char32_t character) { return character < U' '; }, U' ');
    if (characters.size() > kLongestName) characters = characters.substr(0, kLongestName - 1) + U'…';
    return utf8::utf32to8(characters);
}

void ShowIdentity(engine::Object& view, const PlayerProfile& player, PhotoCache& photos) {
    SetText(view, "Name", ShownName(player.name));
    SetText(view, "Portrait/Badge/Level", std::to_string(std::max(player.titleLevel, 0)));
    auto& profile = view.Require<engine::SpriteRenderer>("Portrait/Profile");
    photos.Show(profile, player.imageURL);
    ChangeAvatarFrame(profile, player.headFrame);
}

void ShowCard(engine::Object& card, const PlayerProfile& player) {
    SetText(card, "WinRate/Percentage", Percentage(TallyOf(player)));
}

void ShowRecord(engine::Object& sheet, const PlayerProfile& player, const Texts& texts) {
    auto& name = sheet.Require<engine::TextMesh>("Name");
    name.SetFontSize(NameSize(name.Text()));

    const Tally tally = TallyOf(player);
    SetText(sheet, "Wins/Text", std::to_string(tally.wins) + texts.Other("Win"));
    SetText(sheet, "Losses/Text", std::to_string(tally.losses) + texts.Other("Lost"));
    SetText(sheet, "Draws/Text", "0" + texts.Other("Draw"));
    SetText(sheet, "WinRate/Text", Percentage(tally) + " " + texts.Other("WinRate"));
    sheet.Require<engine::SpriteRenderer>("WinRate/Bar").SetClipRect({0, 0, tally.winRate / 100, 1});
    SetText(sheet, "Coins/Text", record::CurrencyType(player.coin));
}

}  // namespace game
