/*
 * Puts the library's parts together in one component on one object of the world, and passes the
 * engine's frame and quit events on to them. `Create` makes that object, and `Instance` finds it
 * again by its name.
 */
#include "vintrel/vintrel.h"

#include "engine/engine.h"
#include "engine/scene/world.h"

namespace vintrel {

Vintrel& Vintrel::Create(engine::Engine& engine, Setup setup) {
    engine::Object& object = engine.GetWorld().Create(kObjectName);
    // Otherwise a scene change would take the object away, with the state of all its parts.
    engine.GetWorld().KeepAcrossLoads(object);
    return object.Add<Vintrel>(engine, std::move(setup));
}

Vintrel& Vintrel::Instance(engine::Engine& engine) {
    engine::Object* object = engine.GetWorld().Find(kObjectName);
    // The first call makes the object with a default `Setup`, so code that has a setup of its own
    // must call `Create` before anything calls `Instance`.
    return object ? object->Require<Vintrel>() : Create(engine, {});
}

// Bases are built in the order in which the class declares them, not in the order of this list, so
// `Runtime`, `Records` and `Pipeline` must be declared ahead of the parts that take them. The
// casts pick the constructor: a bare `*this` would fit the copy constructor of `Records` as well
// as the one that takes a `Runtime`.
Vintrel::Vintrel(engine::Engine& engine, Setup setup)
    : Runtime(engine, std::move(setup)),
      Records(static_cast<Runtime&>(*this)),
      Pipeline(static_cast<Runtime&>(*this), static_cast<Records&>(*this)),
      LoginChain(static_cast<Runtime&>(*this), static_cast<Records&>(*this), static_cast<Pipeline&>(*this)),
      Uploads(static_cast<Runtime&>(*this), static_cast<Records&>(*this), static_cast<Pipeline&>(*this)),
      Billing(static_cast<Runtime&>(*this), static_cast<Pipeline&>(*this)),
      Advertisements(static_cast<Runtime&>(*this)),
      Offers(static_cast<Runtime&>(*this), static_cast<Pipeline&>(*this)),
      Platform(static_cast<Runtime&>(*this)),
      Contacts(static_cast<Runtime&>(*this)),
      Community(static_cast<Pipeline&>(*this)),
      PictureCache(static_cast<Runtime&>(*this)),
      AssetBundles(static_cast<Runtime&>(*this), static_cast<Pipeline&>(*this)) {}

void Vintrel::Update() {
    // Uses the unscaled time, so that slowing or pausing the game's clock does not stretch the
    // interval.
    KeepAlive(GetEngine().Time().unscaledDelta);
}

void Vintrel::OnQuit() {
    FinishUploads();
}

}  // namespace vintrel
