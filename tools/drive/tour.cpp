#include "drive/tour.h"

#include <fmt/core.h>

#include "drive/steps.h"
#include "drive/store_steps.h"
#include "record/history.h"

namespace drive {
namespace {

struct Walk {
    std::string_view name;
    void (*take)(Tour&);
};

constexpr Walk kWalks[] = {
    // NOLINT(*-avoid-c-arrays): its length is its rows'.
    {"chests", TourChests},     {"game_over", TourGameOver}, {"guide", TourGuide},
    {"host", TourHost},         {"friends", TourFriends},    {"history", TourHistory},
    {"menu", TourMenu},         {"personal", TourPersonal},  {"quests", TourQuests},
    {"sign_in", TourSignIn},    {"rankings", TourRankings},  {"rename", TourRename},
    {"store", TourStore},       {"table", TourTable},        {"titles", TourTitles},
    {"troubles", TourTroubles},
};

void PlayAFewEvenings(record::GameSave& save, record::Timestamp now) {
    save.PlayerName = "Marguerite";
    save.Currency = 284'500;
    save.History_Max_Coin = 391'260;
    save.Diamond = 860;
    save.CurrentTitleLevel = 5;
    save.CurrentTitleLevelExp = 45;
    save.IsFirstTime = false;
    save.HasAskDoubleCoin = true;
    save.Achievement_Played = 48;
    save.Achievement_Win = 19;
    save.Achievement_Lost = 29;
    save.Daily_Played = 6;
    save.Daily_Win = 2;
    save.Daily_Lost = 4;
    constexpr int kGames = 12;
    for (int game = 0; game < kGames; ++game) {
        const bool won = game % 5 == 1 || game % 5 == 3;
        const double result = won ? 6480 + 810 * game : -(900 + 300 * (game % 7));
        record::AddToHistory(save, {now - record::Timestamp{kGames - game} * 7411, won, result});
    }
}

}  // namespace

void Tour::Picture(std::string_view name, float settle) const {
    player.Wait(settle);
    if (look_)
        look_(player, name);
    else
        player.Shot(folder_ / fmt::format("{}_{}{}", name, player.Hub().language_Type, extension_));
}

void Tour::PictureBox(std::string_view button, std::string_view name) const {
    ScrollAndTap(player, button);
    player.WaitForBox();
    Picture(name);
    player.Tap("btn_pop_No");
}

namespace {

void TakeWalks(const PlayerSetup& setup, const std::filesystem::path& folder, const Tour::Look& look,
               std::string_view only, const std::string& extension = ".png") {
    for (const Walk& walk : kWalks) {
        if (walk.name.find(only) == std::string_view::npos) continue;
        for (const char* locale : {"en_US", "zh_TW"}) {
            Player player({.size = setup.size, .seed = setup.seed, .locale = locale});
            ReachMenu(player);
            PlayAFewEvenings(player.Save(), player.Hub().Now());
            player.Hub().SaveGame();
            player.Restart();
            ReachMenu(player);

            Tour tour(player, folder, look, extension);
            walk.take(tour);
        }
    }
}

}  // namespace

void RunTour(const PlayerSetup& setup, const std::filesystem::path& folder, std::string_view only,
             bool jpeg) {
    TakeWalks(setup, folder, {}, only, jpeg ? ".jpg" : ".png");
}

void RunTour(const PlayerSetup& setup, const Tour::Look& look, std::string_view only) {
    TakeWalks(setup, {}, look, only);
}

std::vector<std::string_view> WalkNames() {
    std::vector<std::string_view> names;
    for (const Walk& walk : kWalks) names.push_back(walk.name);
    return names;
}

}  // namespace drive
