#pragma once

#include <nlohmann/json.hpp>

#include "server/actions/request.h"

namespace server {

/// Carries out `trade` under the request's ticket, and keeps its answer for a client that missed it.
/// A ticket that is malformed, used or cancelled is refused with `ticketError`.
nlohmann::json HonourTicket(Request& request, nlohmann::json (*trade)(Request&), const char* ticketError);

/// `trade` as the handler of an action that is carried out once for each ticket.
template <auto trade, const char* ticketError>
nlohmann::json Ticketed(Request& request) {
    return HonourTicket(request, trade, ticketError);
}

}  // namespace server
