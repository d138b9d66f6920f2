#pragma once

namespace game {

class GameManager;

/// Once a login over the network has brought the name that the server holds: settles a rename left
/// over from an earlier run, and the record takes that name. A platform name that the server refused,
/// or a rename that it never made, is so shown nowhere.
void TakeHeldName(GameManager& hub);

}  // namespace game
