#pragma once

#include <any>
#include <functional>
#include <string>

#include "actions/action.h"
#include "actions/coordinate.h"

namespace actions {

/// Calls a function, or a method by name, on every update.
class CallFunc final : public ActionInstant, public Creatable<CallFunc> {
public:
    using CallbackWithoutParam = std::function<void()>;
    using CallbackWithParam = std::function<void(const std::any&)>;

    explicit CallFunc(CallbackWithoutParam callback) : call_(std::move(callback)) {}
    CallFunc(CallbackWithParam callback, std::any value);
    CallFunc(Target receiver, std::string methodName, std::any value);

    void update(float progress) override;

private:
    CallbackWithoutParam call_;
};

/// Changes an object of its own, if that is still there; the one it runs on only keeps it alive.
class ObjectChange : public ActionInstant {
public:
    void update(float progress) override;

protected:
    ObjectChange(Target object, std::function<void(engine::Object&)> change)
        : object_(std::move(object)), change_(std::move(change)) {}

private:
    Target object_;
    std::function<void(engine::Object&)> change_;
};

struct SetActive final : ObjectChange, Creatable<SetActive> {
    SetActive(Target object, bool value);
};

struct Destroy final : ObjectChange, Creatable<Destroy> {
    /// At the end of the frame, unless `immediate`.
    Destroy(Target object, bool immediate);
};

struct SetPosition final : ObjectChange, Creatable<SetPosition> {
    SetPosition(Target object, Vec3 position, Coordinate coord);
};

struct SetRotation final : ObjectChange, Creatable<SetRotation> {
    SetRotation(Target object, Vec3 eulerAngles, Coordinate coord);
};

struct SetScale final : ObjectChange, Creatable<SetScale> {
    SetScale(Target object, Vec3 scale);
};

}  // namespace actions
