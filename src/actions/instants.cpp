/*
 * Packs an effect into a function when the action is made and runs it on update, whatever the
 * progress. The closures built here own copies of their arguments, so later changes to the
 * caller's variables do not reach them. Object changes go through ObjectChange::update, which
 * hands the closure its object.
 */
#include "actions/instants.h"

#include "engine/engine.h"
#include "engine/scene/world.h"

namespace actions {

using engine::Object;

CallFunc::CallFunc(CallbackWithParam callback, std::any value)
    : call_([callback = std::move(callback), value = std::move(value)] {
          // Calling an empty std::function throws. `call_` holds this lambda and so is not empty
          // itself, which means the check in update would not catch it.
          if (callback) callback(value);
      }) {}

CallFunc::CallFunc(Target receiver, std::string methodName, std::any value)
    : call_([receiver = std::move(receiver), method = std::move(methodName), value = std::move(value)] {
          if (receiver) receiver->SendMessage(method, value);
      }) {}

void CallFunc::update(float /*progress*/) {
    if (call_) call_();
}

void ObjectChange::update(float /*progress*/) {
    // Tested on each update, as the object may go away after the action is made.
    if (object_) change_(*object_);
}

SetActive::SetActive(Target object, bool value)
    : ObjectChange(std::move(object), [value](Object& it) { it.SetActive(value); }) {}

Destroy::Destroy(Target object, bool immediate)
    : ObjectChange(std::move(object), [immediate](Object& it) {
          engine::World& world = it.GetEngine().GetWorld();
          immediate ? world.DestroyImmediate(it) : world.Destroy(it);
      }) {}

SetPosition::SetPosition(Target object, Vec3 position, Coordinate coord)
    : ObjectChange(std::move(object), [=](Object& it) { SetPositionIn(it, coord, position); }) {}

SetRotation::SetRotation(Target object, Vec3 eulerAngles, Coordinate coord)
    : ObjectChange(std::move(object), [=](Object& it) { SetAnglesIn(it, coord, eulerAngles); }) {}

SetScale::SetScale(Target object, Vec3 scale)
    : ObjectChange(std::move(object), [scale](Object& it) { it.SetLocalScale(scale); }) {}

}  // namespace actions
