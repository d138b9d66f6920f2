#include "game/flow/copies_check.h"

#include "engine/storage/settings.h"
#include "game/flow/record_recovery.h"
#include "game/hub/game_manager.h"
#include "vintrel/vintrel.h"

namespace game {
namespace {

constexpr float kSecondsBetweenQuestions = 30;

}  // namespace

void CopiesCheck::Update(float seconds) {
    if (asking_ || !hub_.bootupComplete || hub_.copiesWeighed || hub_.uploadsHeld) return;
    // A new game begun in place of an unreadable one may yet give way to the server's, which only a
    // start can take, before the game is in memory.
    if (hub_.GetEngine().GetSettings().GetBool(hub_.Backend().BackendKey(kServerGameWantedKey))) return;
    wait_ -= seconds;
    if (wait_ <= 0) Ask();
}

void CopiesCheck::Ask() {
    wait_ = kSecondsBetweenQuestions;
    vintrel::Vintrel& backend = hub_.Backend();
    if (!backend.HasNetwork() || !backend.IsBindingLoginID()) return;
    asking_ = true;
    backend.FetchServerGame(
        [this](const vintrel::FileData& server) {
            asking_ = false;
            WeighCopiesInRun(hub_, server);
        },
        [this](vintrel::ErrorCode) { asking_ = false; });
}

}  // namespace game
