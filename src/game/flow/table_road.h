#pragma once

namespace game {

class GameManager;

/// The clips of the menu's mask, which hides the change between the lobby and the table.
inline constexpr const char* kMaskIn = "Menu_Mask_In";
inline constexpr const char* kMaskOut = "Menu_Mask_Out";

/// One step of the road to the table, through its games and back to the lobby.
///
/// The road begins in `State::ClosingUp` of the menu, the room screen or the information screen, when that
/// screen's exit clip has ended and its destination is the table: the screen is not closed yet. From then
/// on it gets those screens' `EnteringGamePlay` and `GamePlayEntered`, and every state of the table and the
/// game-over screen.
void StepTableRoad(GameManager& hub);

/// Behind the closed mask, swaps the table and its music for the lobby's; then starts to open the mask.
void UncoverLobby(GameManager& hub);

}  // namespace game
