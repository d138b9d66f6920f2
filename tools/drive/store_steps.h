#pragma once

#include <string_view>

// Finding one's way about the store by taps and drags.
namespace drive {

class Player;

/// From any lobby page to the store's front page.
void OpenStore(Player& player);

/// On to its page "Coin", "Diamond", "Other" or "Frame".
void OpenStorePage(Player& player, std::string_view page);

/// Drags a row of cards to the left until that object rests well within the screen.
void ScrollTo(Player& player, std::string_view path);
void ScrollAndTap(Player& player, std::string_view path);

}  // namespace drive
