/*
 * Loads and releases the main textures of material sets, and trades the lobby for the table with
 * them. Going to the table, the pages' textures are let go before the table's are loaded, so that
 * these materials do not hold both at once. Coming back, only the table's are released; a page's
 * set has to be loaded again with `LoadBulkTextures`.
 */
#include "game/hub/texture_loading.h"

#include <fmt/core.h>

#include "engine/graphics/texture_sets.h"
#include "game/hub/game_manager.h"
#include "game/hub/screens.h"

namespace game {
namespace {

constexpr std::string_view kTableSet = "GamePlay";
// None of `kStandingSets` may be listed here, or it would lose its textures whenever the table
// opens.
constexpr std::array kPageSets{"Chest",    "History",   "Leaderboard", "Level", "PersonalInfo",
                               "Purchase", "Q&A&Daily", "SignIn",      "Titles"};

void DestroyTextures(engine::Engine& engine) {
    for (const char* set : kPageSets) DestroyBulkTextures(engine, set);
}

}  // namespace

void LoadBulkTextures(engine::Engine& engine, std::string_view set) {
    engine::TextureSets& sets = engine.GetTextureSets();
    int page = 0;
    for (const engine::MaterialPtr& material : sets.Materials(set)) {
        // Counted before the check, so that a page already loaded still uses up its number and the
        // next one gets the right texture name.
        ++page;
        if (!material->mainTexture)
            material->mainTexture = sets.LoadTexture(fmt::format("{}_{}_{}", set, page, sets.TextureType()));
    }
}

void DestroyBulkTextures(engine::Engine& engine, std::string_view set) {
    for (const engine::MaterialPtr& material : engine.GetTextureSets().Materials(set))
        material->mainTexture.reset();
}

void ActivateGamePlay(GameManager& hub) {
    DestroyTextures(hub.GetEngine());
    LoadBulkTextures(hub.GetEngine(), kTableSet);
    hub.screens.table->Activate();
    hub.screens.table->ColorCheck();
    hub.screens.menu->SetVisible(false);
}

void DeactivateGamePlay(GameManager& hub) {
    hub.screens.menu->SetVisible(true);
    hub.screens.table->Deactivate();
    DestroyBulkTextures(hub.GetEngine(), kTableSet);
}

}  // namespace game
