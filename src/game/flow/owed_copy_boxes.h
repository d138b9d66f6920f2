#pragma once

#include <string>
#include <vector>

// The boxes owed about copies of the device's record kept aside. A start may end before the player has
// answered one, and a later start may keep another copy aside before that one is answered: each copy owes
// a box of its own until it has been answered, and none takes the place of another.
namespace engine {
class Settings;
}  // namespace engine

namespace game {

/// A box owed about one copy kept aside.
struct OwedCopyBox {
    /// The text of the box, which tells what kind of copy was kept.
    std::string box;
    /// The name of the copy's file in the data folder; empty for a box owed in the single-setting form,
    /// which named no file.
    std::string copy;

    bool operator==(const OwedCopyBox&) const = default;
};

/// The settings under which the boxes of one backend are owed.
struct OwedBoxKeys {
    /// Holds the list of boxes owed.
    std::string list;
    /// Held the one box owed, before there was a list. A store may still hold it, and it stays owed.
    std::string single;
};

/// Every box owed, in the order in which their copies were kept.
std::vector<OwedCopyBox> OwedCopyBoxes(const engine::Settings& settings, const OwedBoxKeys& keys);

/// Owes the box of a copy from now on, unless that copy owes one already.
void OweCopyBox(engine::Settings& settings, const OwedBoxKeys& keys, const OwedCopyBox& owed);

/// The player has answered the box, which is owed no more; every other stays owed.
void CopyBoxAnswered(engine::Settings& settings, const OwedBoxKeys& keys, const OwedCopyBox& answered);

}  // namespace game
