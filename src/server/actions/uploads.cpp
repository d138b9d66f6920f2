/*
 * Stores what a client uploads: its record, its values on the boards, its looks and its name, and,
 * as an action apart, the result of a game. An update takes these steps in one transaction, so a
 * refusal in a later step undoes the earlier ones. Numbers out of range are clamped, but a numeric
 * field that holds no number is refused.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "protocol/action_names.h"
#include "protocol/error_texts.h"
#include "protocol/json_text.h"
#include "protocol/player_name.h"
#include "server/actions/request.h"
#include "server/storage/accounts.h"
#include "server/storage/standings.h"

namespace server {
namespace {

namespace action = protocol::action;
namespace error = protocol::error;
using nlohmann::json;

constexpr double kMaxCount = std::numeric_limits<std::int32_t>::max();
constexpr std::size_t kMaxFrameIdBytes = 32;

/// The upload fields that set a board: the game's name for it, and the core client's.
struct RankedField {
    const char* board;
    const char* gameKey;
    const char* coreKey;
};

// Coins are absent here because they have a far higher limit and keep their fraction.
constexpr RankedField kRankedCounts[] = {
    {board::kGem, "gem", "diamond"},
    {board::kLevel, "title_level", "level"},
    {board::kPlayCount, "play_count", "play_count"},
    {board::kScore, "score", "score"},
    {board::kWinCount, "win_count", "win_count"},
};

/// A number out of range is brought into it, because refusing it would cost the player a save.
std::optional<double> Clamped(const Request& request, const char* key, double maximum) {
    const auto number = request.Number(key);
    return number ? std::clamp(*number, 0.0, maximum) : number;
}

// Clamps, then rounds down: 2.9 becomes 2, -3 becomes 0 and 5e9 becomes 2147483647. An absent
// field stays none rather than 0, so that callers can tell the two apart.
std::optional<double> Count(const Request& request, const char* key) {
    const auto number = Clamped(request, key, kMaxCount);
    return number ? std::floor(*number) : number;
}

void StoreRecord(Request& request) {
    // The view passed below points into this string when the record was not made beforehand, so it
    // must live until the statement has run.
    const std::string made = request.storedRecord.empty() ? StoredRecordOf(request.Text("data")) : "";
    request.db.Run(
        "INSERT OR REPLACE INTO records VALUES (?, ?)",
        {request.uid, request.storedRecord.empty() ? std::string_view(made) : request.storedRecord});
}

/// A value that is left out stays as it was, and the first upload enters every board.
void StoreStanding(Request& request, const char* board, std::optional<double> value) {
    const auto stored = Standing(request.db, board, request.uid);
    // With 5 stored, an absent value or another 5 writes nothing, while 7 is written. With nothing
    // stored, an absent value is entered as 0.
    if (!stored || (value && value != stored)) SetStanding(request.db, board, request.uid, value.value_or(0));
}

void StoreStandings(Request& request) {
    StoreStanding(request, board::kCoin, Clamped(request, "coin", kMaxCoins));
    // The game's name wins when both are sent: with "gem" 9 and "diamond" 7, 9 is stored.
    for (const auto& [board, gameKey, coreKey] : kRankedCounts)
        StoreStanding(request, board, Count(request, request.fields.contains(gameKey) ? gameKey : coreKey));
}

// Title and coin level stay as they were when left out. The presence of title_level, the game's
// own name for the level, marks an upload of the game's; one with neither it nor a frame leaves
// the stored frame alone.
void StoreAppearance(Request& request) {
    Database& db = request.db;
    if (const auto title = Count(request, "title"))
        db.Run("UPDATE accounts SET title = ? WHERE uid = ?", {*title, request.uid});
    if (const auto coinLevel = Count(request, "coin_level"))
        db.Run("UPDATE accounts SET coin_level = ? WHERE uid = ?", {*coinLevel, request.uid});

    // The game leaves the default frame out of its uploads, so there a missing frame is a value.
    if (request.fields.contains("avatar_frame") || request.fields.contains("title_level")) {
        const std::string frame = request.Text("avatar_frame");
        Require(frame.size() <= kMaxFrameIdBytes, error::kBadRequest);
        db.Run("UPDATE accounts SET avatar_frame = ? WHERE uid = ?", {frame, request.uid});
    }
}

json Update(Request& request) {
    StoreRecord(request);
    StoreStandings(request);
    StoreAppearance(request);
    // A malformed name is passed over, not refused, so that the rest of the upload is still kept.
    if (const std::string name = request.Text("name"); protocol::IsWellFormedName(name))
        Rename(request.db, request.uid, name);
    return {};
}

json ReportResult(Request& request) {
    const std::string result = request.Text("result");
    Require(result == "win" || result == "lose" || result == "tie", error::kBadRequest);
    // An absent diff counts as 0, and a negative one lowers the gold kept for that result. The
    // limit applies to each report, not to the sum.
    const double gold = std::clamp(request.Number("diff").value_or(0), -kMaxCoins, kMaxCoins);
    request.db.Run(
        "INSERT INTO game_results VALUES (?1, ?2, 1, ?3)"
        " ON CONFLICT DO UPDATE SET games = games + 1, gold = gold + ?3",
        {request.uid, result, gold});
    return {};
}

constexpr Action kUploadActions[] = {
    {action::kUserUpdate, Update},
    {action::kGameResultReport, ReportResult},
};

}  // namespace

std::string StoredRecordOf(std::string_view data) {
    json record = protocol::ParseJson(data);
    Require(record.is_object(), error::kBadRequest);
    // The check for the key keeps the blanking from adding names that the upload did not have.
    for (const char* secret : {"gameToken", "gameID", "game_token", "game_id"})
        if (record.contains(secret)) record[secret] = "";
    return protocol::WriteJson(record);
}

std::span<const Action> UploadActions() {
    return kUploadActions;
}

}  // namespace server
