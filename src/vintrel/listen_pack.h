#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/object.h"
#include "vintrel/error_code.h"

namespace vintrel {

/// The object whose exposed methods receive an answer. It may be empty or destroyed by then.
using Listener = engine::Handle<engine::Object>;

using CallbackOnSuccess = std::function<void()>;
using CallbackOnFailed = std::function<void(ErrorCode)>;

/// One method of a listener.
struct NamedMethod {
    Listener listener;
    std::string name;

    /// Does nothing when the listener is gone or has no such method.
    void operator()(const std::any& argument = {}) const {
        // The receiver may give this target a new name while the call is still being passed round.
        if (listener) listener->SendMessage(std::string(name), argument);
    }
};

/// The answer target of one pending request. Copies share it, and only the first result counts, so
/// keeping a copy is all that a busy slot needs.
class ListenPack {
public:
    /// A target that is not pending and hears nothing.
    ListenPack() = default;
    ListenPack(const Listener& listener, std::string callbackOnSuccess, std::string callbackOnFailed = {},
               std::string callbackOnUpdate = {});
    /// Either callback may be empty.
    ListenPack(CallbackOnSuccess onSuccess, CallbackOnFailed onFailed);

    bool IsPending() const { return target_ && target_->pending; }

    /// Only a listener's method receives `value`.
    void callSuccess(const std::any& value = {}) const;
    void callFailed(ErrorCode code) const;
    void callUpdate(float progress) const;

private:
    struct Target {
        std::function<void(const std::any&)> onSuccess;
        CallbackOnFailed onFailed;
        NamedMethod onUpdate;
        bool pending = true;
    };

    std::shared_ptr<Target> target_;
};

}  // namespace vintrel
