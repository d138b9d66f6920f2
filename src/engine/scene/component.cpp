/*
 * Ties a component to the engine's services. Load matches the entries of a scene file against the
 * field pointers that Declare collects and writes through them by type. Invoke starts a routine
 * that waits and then uses Call, which runs the exposed method under the lifecycle's Guard.
 */
#include "engine/scene/component.h"

#include "engine/core/data.h"
#include "engine/engine.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routines.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct FieldReader {
    const Data& data;

    void operator()(bool* field) const { *field = data.Bool(); }
    void operator()(int* field) const { *field = data.Int(); }
    void operator()(float* field) const { *field = data.Float(); }
    void operator()(std::string* field) const { *field = data.Text(); }
    void operator()(Vec2* field) const { *field = data.Vector2(); }
    void operator()(Vec3* field) const { *field = data.Vector3(); }
    void operator()(Color* field) const { *field = data.Colour(); }
};

// Takes the name by value, because the coroutine outlives the call that made it. It runs as a
// routine of the component and is cancelled with it, so the pointer still holds after the wait.
Routine CallLater(Component* component, std::string method, float seconds) {
    co_await WaitSeconds(seconds);
    if (!component->Call(method)) component->GetEngine().GetLog().Error("No method to invoke: " + method);
}

}  // namespace

Engine& Component::GetEngine() const {
    return object_->GetEngine();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    GetEngine().GetWorld().MarkChanged();
    GetEngine().GetLifecycle().Refresh(*this);
}

void Component::Load(const Data& data) {
    Fields fields;
    Declare(fields);
    for (const auto& [name, value] : data.Entries()) {
        const auto field = fields.Find(name);
        // Stops on an unknown name, so a misspelt key does not pass unnoticed.
        if (!field) value.Fail("the component declares no such field");
        std::visit(FieldReader{value}, *field);
    }
}

void Component::StartRoutine(Routine routine) {
    GetEngine().GetRoutines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() const {
    GetEngine().GetRoutines().StopAll(*this);
}

void Component::Invoke(std::string method, float seconds) {
    StartRoutine(CallLater(this, std::move(method), seconds));
}

bool Component::Call(std::string_view method, const std::any& argument) {
    for (const auto& [name, function] : methods_) {
        if (name != method) continue;
        // A copy, because the method may expose another and so move the list.
        GetEngine().GetLifecycle().Guard(*this, [call = function, &argument] { call(argument); });
        // Means that the method was found, even if it threw: Guard logs the exception and its
        // result is dropped here.
        return true;
    }
    return false;
}

}  // namespace engine
