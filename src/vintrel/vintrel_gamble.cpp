/*
 * Builds the game-data service as one object over the client, with a request base that is handed
 * to its other subjects.
 */
#include "vintrel/vintrel_gamble.h"

#include "vintrel/singleton.h"
#include "vintrel/vintrel.h"

namespace vintrel {

VintrelGamble& VintrelGamble::Instance(engine::Engine& engine) {
    return Singleton<VintrelGamble>(engine, "_VintrelGamble", Vintrel::Instance(engine));
}

// GambleRequests has to be built first, since the later bases take a reference to it. The cast
// keeps their copy constructors from matching the argument too.
VintrelGamble::VintrelGamble(Vintrel& client)
    : GambleRequests(client),
      GambleAccount(static_cast<GambleRequests&>(*this)),
      Rewards(static_cast<GambleRequests&>(*this)),
      Players(static_cast<GambleRequests&>(*this)),
      Invitations(static_cast<GambleRequests&>(*this)),
      Trades(static_cast<GambleRequests&>(*this)),
      Buildings(static_cast<GambleRequests&>(*this), *this),
      Alliances(static_cast<GambleRequests&>(*this), *this),
      TimedEvents(static_cast<GambleRequests&>(*this)) {
    client.SetBackgoundUploadStatistics(false);
}

}  // namespace vintrel
