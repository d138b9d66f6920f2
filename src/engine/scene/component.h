#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/scene/fields.h"

namespace engine {

class Data;
class Engine;
class Object;

/// Behaviour attached to a scene object. What one of its calls throws is logged as an exception
/// and the frame goes on; only a ContentError while a scene loads ends the run.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Neither is known yet inside a constructor.
    Object& GetObject() const { return *object_; }
    Engine& GetEngine() const;

    /// The name under which scene files and clips know its class; empty when added by code.
    const std::string& TypeName() const { return typeName_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return running_; }

    /// Names the fields that scene files may set and clips may drive.
    virtual void Declare(Fields& /*fields*/) {}
    /// Reads its entry of a scene file; by default into the declared fields.
    virtual void Load(const Data& data);

    /// Runs `routine` up to its first wait. It is cancelled when this component is destroyed.
    void StartRoutine(Routine routine);
    void StopAllRoutines() const;

    /// Calls one of its exposed methods after `seconds` of scaled time.
    void Invoke(std::string method, float seconds);

    /// Calls the exposed method of that name; false when there is none.
    bool Call(std::string_view method, const std::any& argument = {});

protected:
    /// On creation, once the whole scene or prefab exists, whether or not the object is active.
    virtual void Awake() {}
    /// Before its first frame.
    virtual void Start() {}
    /// Once per frame while active and enabled. An override must not call the default, which
    /// takes the component off the per-frame list; that is why a still scene costs nothing.
    virtual void Update() { updates_ = false; }
    /// Like Update, after the routines and clips of the frame.
    virtual void LateUpdate() { lateUpdates_ = false; }
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// Each time a pool hands the object out.
    virtual void OnSpawned() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// Makes a method callable by name: `Expose("Done", [this] {…})` ignores any argument, and
    /// `Expose<bool>("Answer", [this](bool ok) {…})` needs one of exactly that type.
    template <class Argument = void, class Method>
    void Expose(std::string name, Method method) {
        methods_.emplace_back(std::move(name), [method]([[maybe_unused]] const std::any& argument) {
            if constexpr (std::is_void_v<Argument>) {
                method();
            } else if constexpr (std::is_same_v<Argument, std::any>) {
                method(argument);
            } else {
                method(std::any_cast<const Argument&>(argument));
            }
        });
    }

private:
    friend class Lifecycle;
    friend class Object;

    Object* object_ = nullptr;
    std::string typeName_;
    std::vector<std::pair<std::string, std::function<void(const std::any&)>>> methods_;
    int order_ = 0;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    bool updates_ = true;
    bool lateUpdates_ = true;
};

}  // namespace engine
