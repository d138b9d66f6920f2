/*
 * Carries out a trade at most once for each ticket, and lets the client ask afterwards how it
 * went. A row in the tickets table means that the ticket is spent, and its output stays null until
 * the trade's answer is written there. Asking about an unseen ticket spends it too, so a trade
 * arriving later under it is refused.
 */
#include "server/actions/tickets.h"

#include <nlohmann/json.hpp>

#include "protocol/action_names.h"
#include "protocol/error_texts.h"
#include "protocol/json_text.h"
#include "server/actions/request.h"

namespace server {
namespace {

namespace action = protocol::action;
namespace error = protocol::error;
using nlohmann::json;

constexpr std::size_t kTicketLength = 32;

bool IsTicket(std::string_view text) {
    return text.size() == kTicketLength &&
           text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") == text.npos;
}

/// False when the ticket has been seen before.
bool Spend(Request& request, std::string_view ticket) {
    return request.db.Run("INSERT OR IGNORE INTO tickets (uid, ticket) VALUES (?, ?)", {request.uid, ticket});
}

json TicketStatus(Request& request) {
    const std::vector<std::string> tickets = request.List("ticket_ids");
    Require(!tickets.empty(), error::kTicketFormat);
    json data;
    for (const std::string& ticket : tickets) {
        Require(IsTicket(ticket), error::kTicketFormat);
        // The client forgets a trade that is reported as not done, so it must not arrive later.
        Spend(request, ticket);
        const json output = request.db.Row("SELECT output FROM tickets WHERE uid = ? AND ticket = ?",
                                           {request.uid, ticket})["output"];
        // A trade spends its ticket and writes its output in one transaction, so a null output
        // means that the ticket was closed by asking.
        data[ticket] = {{"is_done", !output.is_null()}, {"output", output.is_null() ? "" : output}};
    }
    return {{"data", data}};
}

constexpr Action kTicketActions[] = {{action::kTicketStatus, TicketStatus}};

}  // namespace

json HonourTicket(Request& request, json (*trade)(Request&), const char* ticketError) {
    const std::string ticket = request.Text("ticket_id");
    // The ticket is spent before the trade runs. If the trade refuses, the spending is undone with
    // it, and the same ticket may be sent again.
    Require(IsTicket(ticket) && Spend(request, ticket), ticketError);
    json output = trade(request);
    request.db.Run("UPDATE tickets SET output = ? WHERE uid = ? AND ticket = ?",
                   {protocol::WriteJson(output), request.uid, ticket});
    return output;
}

std::span<const Action> TicketActions() {
    return kTicketActions;
}

}  // namespace server
