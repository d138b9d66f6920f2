#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "server/actions/request.h"

namespace server {

/// Starts, or starts again, the caller's countdown of that name, for the client's request of that id.
void StartTimer(Request& request, std::string_view name, std::chrono::seconds length,
                std::string_view requestId = {});

/// Whole seconds to go, 0 once it has run out; none for a timer that was not started.
std::optional<int> SecondsLeft(Request& request, std::string_view name);

/// Whole seconds since the timer was last started; none for a timer that was not started.
std::optional<int> SecondsSinceStart(Request& request, std::string_view name);

/// The id of the request that last started the timer, "" when it gave none; none for a timer that was
/// not started.
std::optional<std::string> StartedBy(Request& request, std::string_view name);

void RemoveTimer(Request& request, std::string_view name);

}  // namespace server
