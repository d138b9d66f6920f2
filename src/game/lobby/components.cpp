/*
 * Ties the names by which scene files ask for components to the C++ classes that serve them. The
 * strings are what counts there: renaming a class does not change them, and changing a string cuts
 * off the scenes that use it. A new lobby component needs its header above and a row here, with
 * the hub as a further argument if its constructor takes one.
 */
#include "game/lobby/components.h"

#include "engine/scene/component_types.h"
#include "game/hub/game_manager.h"
#include "game/lobby/chest/chest_manager.h"
#include "game/lobby/frame/render_utilities.h"
#include "game/lobby/guide/daily_manager.h"
#include "game/lobby/history_manager.h"
#include "game/lobby/level_manager.h"
#include "game/lobby/menu/menu_manager.h"
#include "game/lobby/message_box/pop_up_message.h"
#include "game/lobby/personal_info_manager.h"
#include "game/lobby/players/friend_manager.h"
#include "game/lobby/players/leaderboards_manager.h"
#include "game/lobby/quests/quest_achievement_manager.h"
#include "game/lobby/rename_manager.h"
#include "game/lobby/router/touch_manager.h"
#include "game/lobby/setting_manager.h"
#include "game/lobby/sign_in/sign_in_manager.h"
#include "game/lobby/store/purchase_manager.h"
#include "game/lobby/titles/titles_manager.h"
#include "game/lobby/wip.h"

namespace game {

void RegisterLobbyComponents(engine::ComponentTypes& types, GameManager& hub) {
    types.Register<ChangeTextOrder>("ChangeTextOrder");
    // A second name for the class of the row above, so scenes may use either.
    types.Register<ChangeTextOrder>("ChangeTextRenderer");
    // The hub is handed over by reference and used long after this call, as by `ChestManager` at
    // each tap, so it must outlive the components.
    types.Register<ChestManager>("ChestManager", hub);
    types.Register<DailyManager>("DailyManager", hub);
    types.Register<FriendManager>("FriendManager", hub);
    types.Register<HistoryManager>("HistoryManager", hub);
    types.Register<LeaderboardsManager>("LeaderboardsManager", hub);
    types.Register<LevelManager>("LevelManager", hub);
    types.Register<MenuManager>("MenuManager", hub);
    types.Register<PersonalInfoManager>("PersonalInfoManager", hub);
    types.Register<PopUpMessage>("PopUpMessage", hub);
    types.Register<PurchaseManager>("PurchaseManager", hub);
    types.Register<QuestAchievementManager>("QuestAchievementManager", hub);
    types.Register<RenameManager>("RenameManager", hub);
    types.Register<SetRenderQueue>("SetRenderQueue");
    types.Register<SettingManager>("SettingManager", hub);
    types.Register<SignInManager>("SignInManager", hub);
    types.Register<SmartTextMesh>("SmartTextMesh");
    types.Register<TitlesManager>("TitlesManager", hub);
    types.Register<TouchManager>("TouchManager", hub);
    types.Register<TransparencyAnimation>("TransparencyAnimation");
    types.Register<WIP>("WIP", hub);
}

}  // namespace game
