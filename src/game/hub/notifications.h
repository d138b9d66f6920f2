#pragma once

namespace game {

class GameManager;

/// Plans the reminders of the chest and of signing in afresh; nothing before the boot is complete.
void RegisterNotifications(GameManager& hub);

void CancelAllNotifications(GameManager& hub);

}  // namespace game
