#pragma once

#include <array>
#include <string>

#include "protocol/form.h"

namespace game {

/// The values by which outside services know this game.
struct GameConfig {
    /// The keys that name the game at the backend and sign its requests.
    std::string appKey = protocol::kDefaultAppKey;
    std::string projectHashKey;

    /// Begins the id of every store product.
    std::string productPrefix = "pomquill";
    /// The platform game service's board of coins, and its achievements for 1 to 10,000 games played.
    std::string leaderboard = "coins";
    std::array<std::string, 8> achievements{"played_1",   "played_10",   "played_50",   "played_100",
                                            "played_500", "played_1000", "played_5000", "played_10000"};
    /// The picture address that the platform gives to players without a picture.
    std::string defaultPhotoUrl;

    // What the start found, which the player is told of once the record is read.
    /// The settings store had lost this installation, and its own file gave it back.
    bool settingsLost = false;
    /// The settings store and the file had both lost this installation, which begins with a new account.
    bool identityLost = false;
    /// The embedded server's damaged database was set aside, and a new one begun.
    bool serverSetAside = false;
    /// The settings store held another installation's record, which this start set aside for this one's.
    bool storeOfAnother = false;
    /// The box that tells of another installation's record set aside is owed, by this start or an earlier.
    bool storeOfAnotherUntold = false;
};

/// The settings key that marks another installation's record set aside and not yet told of, so that a
/// start which ends before its box, as one killed or quit at a server out of reach, leaves it to the next.
inline constexpr char kStoreOfAnotherUntoldKey[] = "StoreOfAnotherUntold";

}  // namespace game
