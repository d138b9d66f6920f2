#pragma once

#include <string_view>

namespace game {

class GameManager;

/// The message box's buttons: the right one, the middle one of three, and the left or only one.
inline constexpr std::string_view kYesButton = "btn_pop_Yes";
inline constexpr std::string_view kLeaveButton = "btn_pop_Leave";
inline constexpr std::string_view kNoButton = "btn_pop_No";

bool IsBoxButton(std::string_view name);

/// Acts on a tap on one of them, for whatever the box is showing.
void AnswerBox(GameManager& hub, std::string_view button);

}  // namespace game
