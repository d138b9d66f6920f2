/*
 * A component that writes its lifecycle calls and exposed methods into a list shared with the
 * test, so that tests can compare the order of calls across objects. The list is held by reference
 * and must outlive the probe.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine::testing {

using Calls = std::vector<std::string>;

/// Notes each call it gets as "<object> <call>".
class Probe : public Component {
public:
    explicit Probe(Calls& calls) : calls_(calls) {
        Expose("Ping", [this] { Note("Ping"); });
        Expose<int>("Count", [this](int number) { Note("Count " + std::to_string(number)); });
    }

    void Declare(Fields& fields) override { fields.Add("level", level); }

    float level = 0;
    // Runs after "Update" is noted, so whatever it causes comes later in the list; it may be left
    // empty.
    std::function<void()> onUpdate;

protected:
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void OnEnable() override { Note("Enable"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnSpawned() override { Note("Spawned"); }
    void OnPause(bool /*paused*/) override { Note("Pause"); }
    void OnQuit() override { Note("Quit"); }

    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }

private:
    // The name is read at the time of the call, so a renamed object shows its new name.
    void Note(const std::string& call) { calls_.push_back(GetObject().Name() + " " + call); }

    Calls& calls_;
};

}  // namespace engine::testing
