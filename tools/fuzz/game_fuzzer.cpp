// Input: a JSON object from action to answer, with the player's record under "record". The whole game
// starts with them, opens every screen and plays a short round. It is slow, but sees what they do to
// the screens.

#include "answers.h"
#include "device.h"
#include "drive/game_over_steps.h"
#include "drive/player.h"
#include "drive/steps.h"
#include "engine/engine.h"
#include "fuzzer.h"
#include "record/converters.h"

namespace {

using enum game::CurrentScene;
using game::Page;

constexpr std::pair<game::CurrentScene, Page> kScreens[] = {
    {Personal, Page::All},      {History, Page::All},  {Level, Page::All},     {Quest, Page::Daily},
    {Quest, Page::Achievement}, {Purchase, Page::All}, {Titles, Page::Titles}, {Titles, Page::CoinUpgrade},
    {Leaderboard, Page::All},   {Friend, Page::All},   {Chest, Page::All},     {Setting, Page::All},
};

/// The back key does nothing before the menu, so the boxes on the way are tapped.
void Boot(drive::Player& player) {
    constexpr int kMostBoxes = 5;
    const game::GameManager& hub = player.Hub();
    for (int box = 0; box < kMostBoxes && !hub.bootupComplete; ++box) {
        player.WaitUntil("the end of the boot", [&] { return hub.bootupComplete || hub.messages.Showing(); });
        if (!hub.bootupComplete) drive::AnswerBox(player, game::Answer::No);
    }
    drive::ReachMenu(player);
}

void Visit(drive::Player& player, game::CurrentScene screen, Page page) {
    game::GameManager& hub = player.Hub();
    hub.currentPage = hub.currentUpgradePage = page;
    hub.SceneTransition(screen);
    drive::ReachMenu(player);
}

void PlayARound(drive::Player& player) {
    drive::Arrange(player, drive::kQuickWin);
    drive::SitDown(player);
    drive::FollowHints(player);
    drive::ReadSheet(player);
}

}  // namespace

void fuzz::Try(std::string_view input) {
    const nlohmann::json answers = protocol::ParseJson(input);
    if (!answers.is_object()) return;

    drive::Player player({{.backendUrl = BackendAnswering(answers).Url(),
                           .game = {.projectHashKey = vintrel::testing::kHashKey}}});
    player.Hub().Backend().SaveGameData(protocol::WriteJson(record::Member(answers, "record")));
    try {
        Boot(player);
        for (const auto& [screen, page] : kScreens) Visit(player, screen, page);
        if (player.Save().Currency >= record::kStartingCoins) PlayARound(player);
    } catch (const drive::Failure& failure) {
        // Some refusals end the game.
        Check(player.Engine().QuitRequested(), failure.what());
    }
    Check(player.Save().Currency >= 0 && player.Save().Diamond >= 0, "a balance is negative or not a number");
}
