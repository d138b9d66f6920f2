#pragma once

#include "vintrel/economy/alliances.h"
#include "vintrel/economy/buildings.h"
#include "vintrel/economy/timed_events.h"
#include "vintrel/economy/trades.h"
#include "vintrel/gamble/gamble_account.h"
#include "vintrel/gamble/gamble_requests.h"
#include "vintrel/gamble/invitations.h"
#include "vintrel/gamble/players.h"
#include "vintrel/gamble/rewards.h"

namespace vintrel {

/// The game-data service. Each request answers its target with one `bool`, after which the screens
/// read what it brought from here. Like the client, it is the sum of its subjects:
///
///     gamble.QueryGambleTreasure({this, GetObject(), "Treasure", ConnectionErrors()});
class VintrelGamble final : public GambleRequests,
                            public GambleAccount,
                            public Rewards,
                            public Players,
                            public Invitations,
                            public Trades,
                            public Buildings,
                            public Alliances,
                            public TimedEvents {
public:
    using AllianceData = vintrel::AllianceData;
    using BuildingData = vintrel::BuildingData;
    using Friend = vintrel::Friend;
    using IBehavior = vintrel::IBehavior;
    using Trade = vintrel::Trade;
    using TradeInfo = vintrel::TradeInfo;

    /// The service of a running game, created on first use, which also stops the client's keep-alive.
    static VintrelGamble& Instance(engine::Engine& engine);

    explicit VintrelGamble(Vintrel& client);
};

}  // namespace vintrel
