/*
 * Routes a request's result and progress to a listener's named methods or to plain callbacks. Both
 * constructors fill the shared Target; the first success or failure clears its pending flag, after
 * which every copy stays silent.
 */
#include "vintrel/listen_pack.h"

#include <utility>

namespace vintrel {

ListenPack::ListenPack(const Listener& listener, std::string callbackOnSuccess, std::string callbackOnFailed,
                       std::string callbackOnUpdate)
    : target_(std::make_shared<Target>()) {
    target_->onSuccess = NamedMethod{listener, std::move(callbackOnSuccess)};
    // The listener's method receives the code as an int, not as an ErrorCode.
    target_->onFailed = [method = NamedMethod{listener, std::move(callbackOnFailed)}](int code) {
        method(code);
    };
    target_->onUpdate = {listener, std::move(callbackOnUpdate)};
}

ListenPack::ListenPack(CallbackOnSuccess onSuccess, CallbackOnFailed onFailed)
    : target_(std::make_shared<Target>()) {
    // An empty callback must stay unset, since a wrapper round it would pass the check in
    // callSuccess and then throw.
    if (onSuccess) target_->onSuccess = [onSuccess = std::move(onSuccess)](const std::any&) { onSuccess(); };
    target_->onFailed = std::move(onFailed);
}

// A receiver may start the next request and so replace this very pack, hence the local owners.

void ListenPack::callSuccess(const std::any& value) const {
    const auto target = target_;
    // The flag is cleared before the receiver runs, so a second result sent from inside it is
    // dropped.
    if (target && std::exchange(target->pending, false) && target->onSuccess) target->onSuccess(value);
}

void ListenPack::callFailed(ErrorCode code) const {
    const auto target = target_;
    if (target && std::exchange(target->pending, false) && target->onFailed) target->onFailed(code);
}

void ListenPack::callUpdate(float progress) const {
    const auto target = target_;
    if (target && target->pending) target->onUpdate(progress);
}

}  // namespace vintrel
