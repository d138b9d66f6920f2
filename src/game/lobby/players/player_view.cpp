/*
 * Writes the facts of a player into the texts, sprites and bars of a scene object, and keeps
 * nothing between calls. Names pass through `ShownName` and win figures through `TallyOf`, which
 * bring odd input into range before anything is drawn.
 */
#include "game/lobby/players/player_view.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <utf8.h>

#include "game/hub/avatars.h"
#include "game/hub/photo_cache.h"
#include "game/hub/texts.h"
#include "game/lobby/frame/widgets.h"
#include "record/amount_text.h"

namespace game {
namespace {

constexpr std::size_t kLongestName = 15;
constexpr float kFullNameSize = 35;

struct Tally {
    int wins = 0;
    int losses = 0;
    float winRate = 0;
};

// Without plays all figures stay zero, which also avoids a division by zero. Wins are held between
// 0 and the plays: 12 wins in 10 plays count as 10 wins, no losses and 100 percent.
Tally TallyOf(const PlayerProfile& player) {
    if (player.plays <= 0) return {};
    const int wins = std::clamp(player.wins, 0, player.plays);
    return {wins, player.plays - wins, static_cast<float>(wins) / static_cast<float>(player.plays) * 100};
}

std::string Percentage(const Tally& tally) {
    return fmt::format("{} %", std::lround(tally.winRate));
}

}  // namespace

// Works on code points instead of bytes, so a cut never splits a character. Control characters
// such as line breaks become spaces, which keeps the name on one line.
std::string ShownName(std::string_view name) {
    // The final space turns a sequence that is cut short into an invalid one.
    std::u32string characters = utf8::utf8to32(utf8::replace_invalid(std::string(name) + ' '));
    // Takes off the space added above.
    characters.pop_back();
    std::ranges::replace_if(
        characters, [](char32_t character) { return character < U' '; }, U' ');
    // Fifteen characters stay whole; sixteen become the first fourteen and an ellipsis, fifteen
    // again.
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
    const Tally tally = TallyOf(player);
    SetText(sheet, "Coins/Text", record::CurrencyType(player.coin));
    SetText(sheet, "Wins/Text", record::GroupedNumber(tally.wins) + texts.Other("Win"));
    SetText(sheet, "Losses/Text", record::GroupedNumber(tally.losses) + texts.Other("Lost"));
    SetText(sheet, "WinRate/Text", Percentage(tally) + " " + texts.Other("WinRate"));
}

void ShowFullName(engine::Object& sheet, std::string_view name) {
    SetName(sheet, "Name", ShownName(name), kFullNameSize);
}

void ShowSheet(engine::Object& sheet, const PlayerProfile& player, const Texts& texts) {
    ShowFullName(sheet, player.name);
    ShowRecord(sheet, player, texts);
    // A constant, since `TallyOf` counts every play that was not won as lost.
    SetText(sheet, "Draws/Text", "0" + texts.Other("Draw"));
    // The bar takes a fraction from 0 to 1, the tally holds a percentage.
    SetFill(sheet, "WinRate/Bar", TallyOf(player).winRate / 100);
}

}  // namespace game
