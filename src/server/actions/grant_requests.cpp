#include "server/actions/grant_requests.h"

#include <cstdint>

#include "protocol/error_texts.h"
#include "protocol/grant_requests.h"

namespace server {
namespace {

using nlohmann::json;

using protocol::kLongestRequestId;
/// Requests kept for each account, kind and fate; the oldest go first. Grants come no faster than their
/// cooldowns allow, so these cover 32 days of sign-ins and at least 16 hours of another device's openings
/// of the normal chest, 64 of the VIP one; and an account holds no more than 6 times 32 short rows.
constexpr int kKept = 32;

void Keep(Request& request, std::string_view kind, std::string_view id, bool granted, double what) {
    const std::int64_t fate = granted ? 1 : 0;
    if (request.db.Run("INSERT OR IGNORE INTO grant_requests VALUES (?, ?, ?, ?, ?)",
                       {request.uid, kind, id, fate, what}) == 0)
        return;
    request.db.Run(
        "DELETE FROM grant_requests WHERE uid = ?1 AND kind = ?2 AND granted = ?3 AND rowid NOT IN "
        "(SELECT rowid FROM grant_requests WHERE uid = ?1 AND kind = ?2 AND granted = ?3 "
        "ORDER BY rowid DESC LIMIT ?4)",
        {request.uid, kind, fate, std::int64_t{kKept}});
}

}  // namespace

std::string RequestId(const Request& request) {
    std::string id = request.Text("request_id");
    Require(id.size() <= kLongestRequestId, protocol::error::kBadRequest);
    return id;
}

bool MayGrant(Request& request, std::string_view kind, std::string_view id) {
    return id.empty() ||
           !request.db.Integer("SELECT 1 FROM grant_requests WHERE uid = ? AND kind = ? AND request = ?",
                               {request.uid, kind, id});
}

void KeepGranted(Request& request, std::string_view kind, std::string_view id, double what) {
    if (!id.empty()) Keep(request, kind, id, true, what);
}

std::optional<json> AskAbout(Request& request, std::string_view kind, std::string_view field) {
    if (!request.fields.contains(field)) return std::nullopt;
    const std::vector<std::string> ids = request.List(field);
    Require(ids.size() <= protocol::kMostAskedRequests, protocol::error::kBadRequest);
    json granted = json::object();
    for (const std::string& id : ids) {
        Require(!id.empty() && id.size() <= kLongestRequestId, protocol::error::kBadRequest);
        const json row = request.db.Row(
            "SELECT granted, amount AS what FROM grant_requests WHERE uid = ? AND kind = ? AND request = ?",
            {request.uid, kind, id});
        if (row.is_null()) {
            // A request that the client has given up on may still be on its way; from now on it is refused.
            Keep(request, kind, id, false, 0);
        } else if (row["granted"] == 1) {
            granted[id] = row["what"] == 0 ? json() : row["what"];
        }
    }
    return granted;
}

}  // namespace server
