#pragma once

#include <string>

// Other people on a player's server, who exist only as the accounts that they register there.
namespace drive {

class Player;

struct Stranger {
    std::string name;
    double coins = 0;
    int diamonds = 0;
    int played = 0;
    int won = 0;
    int level = 1;
    std::string frame;
};

/// The stranger with that number from 0. Names differ, and the higher the number the fewer the coins.
Stranger Regular(int number);

/// Registers the stranger and uploads the figures; with an `inviteCode`, also enters that.
void Join(Player& player, const Stranger& stranger, const std::string& inviteCode = "");

}  // namespace drive
