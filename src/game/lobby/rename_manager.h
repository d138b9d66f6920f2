#pragma once

#include <string>

#include "game/hub/messages.h"
#include "game/lobby/frame/lobby_page.h"
#include "game/lobby/frame/text_entry.h"

namespace game {

/// Records a name that the backend has accepted, charging `price` diamonds; the free change is used up.
/// The caller saves.
void RecordRename(GameManager& hub, const std::string& name, int price);

/// Changes the player's name: free the first time, and paid for only once the backend has accepted it.
/// The backend's answer is acted on whatever screen it finds the player on.
class RenameManager final : public LobbyPage<> {
public:
    explicit RenameManager(GameManager& hub);

    void Initialization() override;
    void UpdateInformation() override;
    void Close() override;

private:
    void Awake() override;

    void ShowName(std::string name);
    void ShowPrice();
    void SetConfirmEnabled(bool enabled);

    void RefuseName();
    void Confirm();
    Message Question() const;
    void Upload();
    void RenameSuccess();
    void RenameFailed(int errorCode);

    TextEntry keyboard_;
    std::string typedName_;
    /// The field may hold another name by the time the answer comes.
    std::string sentName_;
};

}  // namespace game
