#include "vintrel/vintrel_gamble.h"

#include "engine/engine.h"
#include "engine/scene/world.h"
#include "vintrel/vintrel.h"

namespace vintrel {

VintrelGamble& VintrelGamble::Instance(engine::Engine& engine) {
    constexpr char kObjectName[] = "_VintrelGamble";
    engine::World& world = engine.GetWorld();
    if (engine::Object* object = world.Find(kObjectName)) return object->Require<VintrelGamble>();
    engine::Object& object = world.Create(kObjectName);
    world.KeepAcrossLoads(object);
    return object.Add<VintrelGamble>(Vintrel::Instance(engine));
}

VintrelGamble::VintrelGamble(Vintrel& client)
    : GambleRequests(client),
      GambleAccount(static_cast<GambleRequests&>(*this)),
      Rewards(static_cast<GambleRequests&>(*this)),
      Players(static_cast<GambleRequests&>(*this)),
      Invitations(static_cast<GambleRequests&>(*this)) {
    client.SetBackgoundUploadStatistics(false);
}

}  // namespace vintrel
