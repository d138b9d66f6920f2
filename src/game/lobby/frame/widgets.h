#pragma once

#include <string_view>

#include "engine/scene/object.h"

// Shorthands for filling a page. A path that leads nowhere is a ContentError.
namespace game {

/// The tint of a picture whose thing is out of the player's reach.
inline constexpr engine::Color kGreyedOut{0.5F, 0.5F, 0.5F, 1};

void SetText(engine::Object& root, std::string_view path, std::string_view text);
void SetSprite(engine::Object& root, std::string_view path, std::string_view sprite);
void SetShown(engine::Object& root, std::string_view path, bool shown);

/// Shows the small coin of that coin level.
void SetCoin(engine::Object& root, std::string_view path, int coinLevel);

/// Writes a player's name at `fullSize`, less one for each character after the fifth.
void SetName(engine::Object& root, std::string_view path, std::string_view name, float fullSize);

/// Writes a "parts/amount", and keeps its icon and figure together about the middle.
void SetAmount(engine::Object& root, std::string_view path, std::string_view figure);

/// Fills that share of a "parts/bar" from the left.
void SetFill(engine::Object& root, std::string_view path, float share);

/// Shows the child of that name and hides its siblings.
void ShowOnly(engine::Object& parent, std::string_view name);

/// Darkens every sprite at and below `root`, or restores it. Texts stay readable.
void SetGreyed(engine::Object& root, bool greyed);

/// Makes a "parts/button" green, or grey and deaf to taps.
void SetUsable(engine::Object& root, std::string_view button, bool usable);

/// Shows a "parts/badge" with that number, or hides it when the number is not above 0.
void SetBadge(engine::Object& badge, int count);

}  // namespace game
