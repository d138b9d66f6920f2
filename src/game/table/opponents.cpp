/*
 * Fills the computer seats with people and coins. SeatEverybody narrows the random users down to a
 * usable list, then gives each seat either one of them or, when too few are left, an invented
 * person whose name, level, frame and voice are drawn here. Every seat then gets a balance suited
 * to the current room, whichever kind of person sits there. Pictures arrive later and are put up
 * by a separate call each frame.
 */
#include "game/table/opponents.h"

#include <algorithm>

#include "game/hub/avatars.h"
#include "game/hub/game_manager.h"
#include "record/currencies.h"
#include "record/rooms.h"

namespace game {
namespace {

using rules::HandOrder;

/// With fewer random users than this, the same few would turn up at every table.
constexpr std::size_t kFewestUsers = 10;
// A seat gets a random user only while the list holds more than this: with 4 left one is seated,
// with 3 the person is invented.
constexpr std::size_t kUsersHeldBack = 3;
// Index of the row in kPoolVoices whose voices differ from seat to seat.
constexpr int kMixedPool = 3;

/// The voice that goes with each name pool, by `HandOrder`.
constexpr std::array<rules::PerSeat<int>, 4> kPoolVoices{
    {{{3, 3, 3}}, {{4, 4, 4}}, {{1, 1, 1}}, {{1, 2, 4}}}};

}  // namespace

// Also called before each deal, so a title or frame changed since the seating shows up.
void ShowPlayer(GameManager& hub, SeatPlate& plate) {
    const record::GameSave& save = hub.gameSave;
    plate.ShowPerson(save.PlayerName, save.CurrentTitleLevel, save.CurrentAvatarFrame);
    ShowPhoto(plate.Picture(), hub.selfTexture);
}

Opponents::Opponents(GameManager& hub, CardTable& table)
    : hub_(hub), table_(table), random_(hub.GetEngine().GetRandom()), photos_(hub) {}

void Opponents::SeatEverybody(std::span<const vintrel::Friend> randomUsers) {
    std::vector<vintrel::Friend> users;
    if (randomUsers.size() >= kFewestUsers) users.assign(randomUsers.begin(), randomUsers.end());
    // Keeps the player from meeting their own name at the table. It runs after the count above,
    // which therefore includes any such entry.
    std::erase_if(users, [&](const vintrel::Friend& user) { return user.name == hub_.gameSave.PlayerName; });
    NamePools pools = ReadNamePools(hub_.texts);

    ShowPlayer(hub_, table_.SeatAt(HandOrder::South).plate);
    photos_.Clear();
    for (const HandOrder order : rules::kComputerSeats) {
        ShowPhoto(table_.SeatAt(order).plate.Picture(), nullptr);
        if (users.size() > kUsersHeldBack) {
            SeatUser(order, TakeAny(users, random_));
        } else {
            SeatInvented(order, pools);
        }
        table_.SeatAt(order).currency = DrawBalance();
    }
}

void Opponents::SeatUser(HandOrder order, const vintrel::Friend& user) {
    Seat& seat = table_.SeatAt(order);
    seat.plate.ShowPerson(user.name, user.titleLevel, user.headFrame);
    // The upper end is left out, as in the draw of a pool index below, so the voice is 1 to 4.
    seat.voiceIndex = random_.Range(1, 5);
    photos_.Show(seat.plate.Picture(), user.imageURL);
}

void Opponents::SeatInvented(HandOrder order, NamePools& pools) {
    // One draw decides both name and voice, so the pools must stand in the same order as the rows
    // of kPoolVoices, and there may be no more of them than rows.
    const int pool = random_.Range(0, static_cast<int>(pools.size()));
    const std::string name = TakeAny(pools.at(pool), random_);
    const int playerLevel = hub_.gameSave.CurrentTitleLevel;
    // A player at level 20 meets levels 15 to 24, and one at level 3 meets 0 to 7. The saturating
    // sums keep a level near the limit of int from wrapping round.
    const int level = random_.Range(std::max(0, record::AddSaturating(playerLevel, -5)),
                                    record::AddSaturating(playerLevel, 5));

    Seat& seat = table_.SeatAt(order);
    seat.plate.ShowPerson(name, level,
                          DrawFrameId(random_, level, order == HandOrder::East && pool == kMixedPool));
    seat.voiceIndex = kPoolVoices.at(pool)[order];
}

// Half of what the next room asks for, or twice the condition of the last room, which has no next;
// then a random point from 10% below to 30% above. If the next room asks for 10,000, the base is
// 5,000 and the draw lies between 4,500 and 6,500.
double Opponents::DrawBalance() {
    const int room = hub_.currentLevel;
    const double base =
        room < record::kRooms ? record::Room(room + 1).condition * 0.5 : record::Room(room).condition * 2;
    const double low = base + base * -0.1;
    const double high = base + base * 0.3;
    return record::NumberLimit(low + (high - low) * hub_.GetEngine().GetRandom().Range(0.0F, 1.0F));
}

}  // namespace game
