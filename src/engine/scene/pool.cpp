/*
 * Hands out prefab objects and takes them back instead of building and destroying them. Spare ones
 * wait inactive under a shelf object; Spawn moves one below its new parent or has Make build it,
 * and Despawn puts it back. The member list holds handles, so objects destroyed elsewhere drop out
 * of the counts.
 */
#include "engine/scene/pool.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace engine {

// Made on first use, and again if the handle has become empty.
Object& Pool::Shelf() {
    if (!shelf_) {
        shelf_ = engine_.GetWorld().Create(name_);
        shelf_->SetActive(false);
    }
    return *shelf_;
}

Pool::Member& Pool::Make(std::string_view prefab) {
    // This may move the members, so no iterator or reference into the list may be used after a
    // call to Make.
    std::erase_if(members_, [](const Member& member) { return !member.object; });
    Object& object = engine_.GetScenes().Instantiate(fmt::format("prefabs/{}", prefab), &Shelf());
    object.SetActive(false);
    return members_.emplace_back(Member{std::string(prefab), object});
}

void Pool::Preload(std::string_view prefab, int count) {
    // Counts those handed out too: with 3 in existence, a count of 5 builds 2.
    for (int made = Count(prefab); made < count; ++made) Make(prefab);
}

Object& Pool::Spawn(std::string_view prefab, Object& parent) {
    const auto spare = std::ranges::find_if(members_, [&](const Member& member) {
        return !member.spawned && member.object && member.prefab == prefab;
    });
    Member& member = spare == members_.end() ? Make(prefab) : *spare;
    // Marked before components are called, so that a Spawn made from one of them cannot pick the
    // same object.
    member.spawned = true;

    Object& object = *member.object;
    object.SetParent(&parent, Keep::Local);
    object.SetLocalPosition(Vec3(0));
    object.SetOffset(Vec3(0));
    object.SetLocalEulerAngles(Vec3(0));
    object.SetLocalScale(Vec3(1));
    object.SetActive(true);
    engine_.GetLifecycle().NotifySpawned(object);
    return object;
}

void Pool::Despawn(Object& object) {
    const auto member = std::ranges::find(members_, Handle(object), &Member::object);
    if (member == members_.end()) {
        throw std::logic_error(fmt::format(R"("{}" is not of the pool "{}")", object.Path(), name_));
    }
    member->spawned = false;
    object.SetActive(false);
    object.SetParent(&Shelf(), Keep::Local);
}

int Pool::Count(std::string_view prefab) const {
    return static_cast<int>(std::ranges::count_if(
        members_, [&](const Member& member) { return member.object && member.prefab == prefab; }));
}

int Pool::SpawnedCount(std::string_view prefab) const {
    return static_cast<int>(std::ranges::count_if(members_, [&](const Member& member) {
        return member.spawned && member.object && member.prefab == prefab;
    }));
}

}  // namespace engine
