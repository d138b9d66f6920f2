/*
 * Once the boot is complete, asks the backend for the user name while a rename is left over, and
 * settles it on the answer.
 */
#include "game/flow/rename_check.h"

#include <nlohmann/json.hpp>

#include "game/flow/left_over_grants.h"
#include "game/hub/game_manager.h"
#include "game/hub/grants.h"
#include "game/hub/screens.h"
#include "vintrel/vintrel.h"

namespace game {
namespace {

constexpr float kSecondsBetweenQuestions = 30;

}  // namespace

void RenameCheck::Update(float seconds) {
    if (asking_ || !hub_.bootupComplete || !hub_.grants.LeftOver(Grant::Rename)) return;
    wait_ -= seconds;
    if (wait_ <= 0) Ask();
}

void RenameCheck::Ask() {
    asking_ = true;
    // Only a question sent after the rename's request has gone unanswered can tell what became of it.
    const nlohmann::json asked = *hub_.grants.LeftOver(Grant::Rename);
    hub_.Backend().QueryUserName(
        [this, asked] {
            asking_ = false;
            const nlohmann::json* now = hub_.grants.LeftOver(Grant::Rename);
            // The rename may have been settled or replaced while the question was out. The answer
            // then does not count, and a newer rename is asked about on the next Update, as wait_
            // has already run out.
            if (!now || *now != asked) return;
            SettleLeftOverRename(hub_);
            if (hub_.screens.menu) hub_.screens.menu->UpdateText();
        },
        [this](vintrel::ErrorCode) {
            asking_ = false;
            wait_ = kSecondsBetweenQuestions;
        });
}

}  // namespace game
