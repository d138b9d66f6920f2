/*
 * Keeps a player's named countdowns as rows that hold the end, the length and the id of the
 * starting request. The start is not stored but worked out as the end less the length. Started at
 * 1000 for 1800 seconds, a timer ends at 2800; at 1600 it has 1200 to go and 600 behind it.
 */
#include "server/actions/timers.h"

#include <nlohmann/json.hpp>

namespace server {

void StartTimer(Request& request, std::string_view name, std::chrono::seconds length,
                std::string_view requestId) {
    request.db.Run(
        "INSERT OR REPLACE INTO timers VALUES (?, ?, ?, ?, ?)",
        {request.uid, name, (request.now + length).time_since_epoch().count(), length.count(), requestId});
}

// This may write, so an action that only reads must not call it. If the clock falls back from 1600
// to 400, an end of 2800 with a length of 1800 moves to 2200, leaving 1800 seconds instead of
// 2400.
std::optional<int> SecondsLeft(Request& request, std::string_view name) {
    const Database::Values values{request.uid, name, request.now.time_since_epoch().count()};
    // A clock that was set back must not make anyone wait longer than the timer's length.
    request.db.Run(
        "UPDATE timers SET ends_at = ?3 + length WHERE uid = ?1 AND name = ?2 AND ends_at > ?3 + length",
        values);
    return request.db.Integer("SELECT max(ends_at - ?3, 0) FROM timers WHERE uid = ?1 AND name = ?2", values);
}

// Only reads, and gives 0 when the clock stands before the start.
std::optional<int> SecondsSinceStart(Request& request, std::string_view name) {
    return request.db.Integer(
        "SELECT max(?3 - (ends_at - length), 0) FROM timers WHERE uid = ?1 AND name = ?2",
        {request.uid, name, request.now.time_since_epoch().count()});
}

std::optional<std::string> StartedBy(Request& request, std::string_view name) {
    const nlohmann::json row =
        request.db.Row("SELECT request FROM timers WHERE uid = ? AND name = ?", {request.uid, name});
    if (row.is_null()) return std::nullopt;
    return row["request"].get<std::string>();
}

void RemoveTimer(Request& request, std::string_view name) {
    request.db.Run("DELETE FROM timers WHERE uid = ? AND name = ?", {request.uid, name});
}

}  // namespace server
