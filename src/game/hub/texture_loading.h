#pragma once

#include <array>
#include <string_view>

namespace engine {
class Engine;
}

namespace game {

class GameManager;

/// The texture sets that stay loaded on every screen.
inline constexpr std::array<std::string_view, 3> kStandingSets{"Menu", "Coin", "Setting"};

/// Loads those pages of a texture set that are not loaded yet.
void LoadBulkTextures(engine::Engine& engine, std::string_view set);

/// Lets go of a set's pages.
void DestroyBulkTextures(engine::Engine& engine, std::string_view set);

/// Swaps the lobby for a freshly prepared table, and the lobby pages' textures for the table's.
void ActivateGamePlay(GameManager& hub);

/// Swaps the table for the menu.
void DeactivateGamePlay(GameManager& hub);

}  // namespace game
