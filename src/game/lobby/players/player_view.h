#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "vintrel/gamble/players.h"

// Draws a player. What is known of others comes from outside, so any value must give a tidy picture.
namespace game {

class PhotoCache;
class Texts;

/// Players of the rankings are shown with the same facts as friends.
using PlayerProfile = vintrel::Friend;

/// The name as one short line of valid text.
std::string ShownName(std::string_view name);

/// Fills a row, card or page that has the text "Name" and a "parts/portrait".
void ShowIdentity(engine::Object& view, const PlayerProfile& player, PhotoCache& photos);

/// Fills what a "parts/player_card" has besides.
void ShowCard(engine::Object& card, const PlayerProfile& player);

/// Fills what the player's own page and a "parts/player_page" have alike: the "Text" of each of "Coins",
/// "Wins", "Losses" and "WinRate".
void ShowRecord(engine::Object& sheet, const PlayerProfile& player, const Texts& texts);

/// Writes the "Name" of either.
void ShowFullName(engine::Object& sheet, std::string_view name);

/// Fills what the sheet of a "parts/player_page" has besides its portrait.
void ShowSheet(engine::Object& sheet, const PlayerProfile& player, const Texts& texts);

}  // namespace game
