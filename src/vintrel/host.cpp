/*
 * Looks the receiver up by name only when an answer is sent, holding no pointer to it.
 */
#include "vintrel/host.h"

#include "engine/scene/world.h"

namespace vintrel {

void HostReply::Send(engine::World& world, std::string text) const {
    if (engine::Object* receiver = world.Find(object)) receiver->SendMessage(method, std::move(text));
}

}  // namespace vintrel
