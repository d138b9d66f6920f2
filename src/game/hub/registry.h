#pragma once

#include <map>

#include "engine/core/handle.h"
#include "game/hub/states.h"

namespace game {

class ChestManager;
class DailyManager;
class FriendManager;
class GameOverManager;
class GamePlayManager;
class HistoryManager;
class LeaderboardsManager;
class LevelManager;
class MenuManager;
class PersonalInfoManager;
class PurchaseManager;
class QuestAchievementManager;
class RenameManager;
class SettingManager;
class SignInManager;
class TitlesManager;
class TouchManager;
class WIP;

/// How the screens reach one another. Each enters itself in its constructor, so every entry is there by
/// the time any component wakes.
struct Registry {
    engine::Handle<ChestManager> chest_Manager;
    engine::Handle<DailyManager> daily_Manager;
    engine::Handle<FriendManager> friend_Manager;
    engine::Handle<GameOverManager> gameOver_Manager;
    engine::Handle<GamePlayManager> gamePlay_Manager;
    engine::Handle<HistoryManager> history_Manager;
    engine::Handle<LeaderboardsManager> leaderboards_Manager;
    engine::Handle<LevelManager> level_Manager;
    engine::Handle<MenuManager> menu_Manager;
    engine::Handle<PersonalInfoManager> personalInfo_Manager;
    engine::Handle<PurchaseManager> purchase_Manager;
    engine::Handle<QuestAchievementManager> questAchievement_Manager;
    engine::Handle<RenameManager> rename_Manager;
    engine::Handle<SettingManager> setting_Manager;
    engine::Handle<SignInManager> signIn_Manager;
    engine::Handle<TitlesManager> titles_Manager;
    engine::Handle<TouchManager> touch_Manager;
    engine::Handle<WIP> wip_Manager;
};

class GameOverScreen;
class LobbyScreen;
class MenuScreen;
class MessageBoxView;
class QuestScreen;
class StoreScreen;
class TableScreen;
class TouchRouter;

/// The same screens by their roles (see screens.h), which is all that the hub, the flow and the other
/// half of the game know of them. The roles' own constructors fill it.
struct Screens {
    engine::Handle<MenuScreen> menu;
    engine::Handle<MessageBoxView> messageBox;
    engine::Handle<TouchRouter> router;
    engine::Handle<QuestScreen> quests;
    engine::Handle<StoreScreen> store;
    engine::Handle<TableScreen> table;
    engine::Handle<GameOverScreen> gameOver;
    /// The settings panel over the table is the page `CurrentScene::Setting`.
    std::map<CurrentScene, engine::Handle<LobbyScreen>> pages;
};

}  // namespace game
