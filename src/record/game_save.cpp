/*
 * Grants a frame by updating both the saved list of ids and the flag in the frame table.
 */
#include "record/game_save.h"

#include <algorithm>

namespace record {

void UnlockFrame(GameSave& save, const std::string& id) {
    if (std::ranges::find(save.avatarList, id) == save.avatarList.end()) save.avatarList.push_back(id);

    // An id that the table lacks stays in the list without a flag.
    const auto frame = std::ranges::find(save.avatarFrames, id, &AvatarFrame::id);
    if (frame != save.avatarFrames.end()) frame->unlocked = true;
}

}  // namespace record
