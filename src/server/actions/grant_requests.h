#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "server/actions/request.h"

namespace server {

/// The id that a client gave its request for a chest or a sign-in, so that it can later tell its own
/// grant from another's; "" for none. Refuses one that is too long.
std::string RequestId(const Request& request);

/// Whether the request of that id may be granted that `kind` (a timer's name): not once it has been, nor
/// once a query has asked of it. A request without an id always may.
bool MayGrant(Request& request, std::string_view kind, std::string_view id);

/// Keeps that the request of that id was granted, with what it was granted: the day of the cycle that a
/// sign-in signed, the coins that a chest held, which may pass any integer. Rows of an earlier server
/// hold 0 for a chest.
void KeepGranted(Request& request, std::string_view kind, std::string_view id, double what);

/// When the request names the ids of `field`: those of its ids that were granted that `kind`, each with
/// what it was granted (null where that was not kept). Every other id is closed, so that its request, should
/// it come late, is never granted; the client may then forget it.
std::optional<nlohmann::json> AskAbout(Request& request, std::string_view kind, std::string_view field);

}  // namespace server
