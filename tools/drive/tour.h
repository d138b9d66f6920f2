#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drive/player.h"

namespace drive {

/// One walk through some screens in one language. It begins on the listening menu, with the record
/// of a player who has been at it for a few evenings.
class Tour {
public:
    /// Is shown each screen at rest in place of its picture, with the picture's name.
    using Look = std::function<void(Player&, std::string_view name)>;

    Tour(Player& player, std::filesystem::path folder, Look look = {}, std::string extension = ".png")
        : player(player),
          folder_(std::move(folder)),
          look_(std::move(look)),
          extension_(std::move(extension)) {}

    /// Lets the screen come to rest and writes "<name>_<language>.png", or ".jpg".
    void Picture(std::string_view name, float settle = 0.6F) const;
    /// Taps a button, takes a picture of its box and answers No.
    void PictureBox(std::string_view button, std::string_view name) const;

    Player& player;

private:
    std::filesystem::path folder_;
    Look look_;
    std::string extension_;
};

/// Takes every walk whose name contains `only`, in both languages, each in a game of its own, and
/// writes PNG files, or JPEG files, as the README's pictures are.
void RunTour(const PlayerSetup& setup, const std::filesystem::path& folder, std::string_view only = "",
             bool jpeg = false);
/// The same walks, with a look at each screen in place of its picture.
void RunTour(const PlayerSetup& setup, const Tour::Look& look, std::string_view only = "");
/// The name of each walk, none of which holds another's, so that each can be taken alone.
std::vector<std::string_view> WalkNames();

// The walks, one to a file of tour/.
void TourChests(Tour& tour);
void TourFriends(Tour& tour);
void TourGameOver(Tour& tour);
void TourGuide(Tour& tour);
void TourHistory(Tour& tour);
void TourHost(Tour& tour);
void TourMenu(Tour& tour);
void TourPersonal(Tour& tour);
void TourQuests(Tour& tour);
void TourRankings(Tour& tour);
void TourRename(Tour& tour);
void TourSignIn(Tour& tour);
void TourStore(Tour& tour);
void TourTable(Tour& tour);
void TourTitles(Tour& tour);
void TourTroubles(Tour& tour);

}  // namespace drive
