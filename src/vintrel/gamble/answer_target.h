#pragma once

#include <string>
#include <vector>

#include "vintrel/listen_pack.h"

namespace vintrel {

/// How the game shows the service's pop-ups.
class IBehavior {
public:
    virtual ~IBehavior() = default;

    /// Shows the message with one or two buttons, all already translated, and later calls
    /// `callback` on `listener` with the index of the chosen button as an `int`.
    virtual void PopupMessage(const std::string& message, const std::vector<std::string>& buttons,
                              const Listener& listener, const std::string& callback) = 0;
};

/// Who hears of a request of the game-data service.
struct AnswerTarget {
    /// Must outlive the request. Without one, every pop-up counts as answered at once.
    IBehavior* behavior = nullptr;
    /// Without one, the request is sent and its answer is not read.
    Listener listener;
    /// Gets one `bool`, unless the failure quits the game; offline, before the request's call returns.
    std::string callback;
    /// Failures for which no pop-up is shown.
    std::vector<ErrorCode> ignorePopupErrors;
};

/// The ignore list of a caller that reports a failed connection itself.
inline std::vector<ErrorCode> ConnectionErrors() {
    return {ERROR_CODE_TIME_OUT, ERROR_CODE_ACCESS_FAILED, ERROR_CODE_MAINTAINING};
}

}  // namespace vintrel
