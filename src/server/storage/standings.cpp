/*
 * Stores an account's value on a board and answers who leads, how many stand above a band and
 * which players to show. SetStanding writes the value together with its band, and the table's
 * triggers then keep the player counts that CountInBandsAbove sums. An exact rank needs that sum
 * and a place among ValuesInBand.
 */
#include "server/storage/standings.h"

#include <bit>
#include <cmath>

#include <nlohmann/json.hpp>

namespace server {
namespace {

using nlohmann::json;

// A double has 52 fraction bits, so dropping 47 leaves five, or 32 bands to each power of two: 100
// and 101 share band 32946, and 102 opens 32947. Stored rows hold these numbers, so another shift
// would not match them.
constexpr int kBandShift = 47;

json ProfilesFrom(Database& db, Uid first, Uid last, Uid self, int count) {
    return db.Rows(
        "SELECT p.* FROM standings AS s CROSS JOIN profiles AS p USING (uid)"
        " WHERE board = ? AND s.uid BETWEEN ? AND ? AND s.uid <> ? ORDER BY s.uid LIMIT ?",
        {board::kCoin, first, last, self, count});
}

}  // namespace

/// The exponent and five leading bits of a value: its order is kept, and a band is 3 % wide at most.
std::int64_t Band(double value) {
    return std::bit_cast<std::int64_t>(std::abs(value)) >> kBandShift;
}

void SetStanding(Database& db, std::string_view board, Uid uid, double value) {
    db.Run("INSERT INTO standings VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO UPDATE SET value = ?3, band = ?4",
           {board, uid, value, Band(value)});
}

std::optional<double> Standing(Database& db, std::string_view board, Uid uid) {
    const json value = StoredStanding(db, board, uid);
    if (value.is_null()) return std::nullopt;
    return value.get<double>();
}

json StoredStanding(Database& db, std::string_view board, Uid uid) {
    return db.Row("SELECT value FROM standings WHERE board = ? AND uid = ?", {board, uid})["value"];
}

json BestProfiles(Database& db, std::string_view board) {
    // The order is that of the index standings_in_order, and CROSS JOIN makes SQLite walk
    // standings first, so the walk can stop at the limit.
    return db.Rows(
        "SELECT p.*, value FROM standings AS s CROSS JOIN profiles AS p USING (uid)"
        " WHERE board = ? ORDER BY band DESC, value DESC, s.uid LIMIT ?",
        {board, kRankingRows});
}

json Profile(Database& db, Uid uid) {
    return db.Row("SELECT * FROM profiles WHERE uid = ?", {uid});
}

std::int64_t CountInBandsAbove(Database& db, std::string_view board, std::int64_t band) {
    // A sum over no rows is NULL; ifnull turns it into 0, so there is a value to dereference.
    return *db.Integer("SELECT ifnull(sum(players), 0) FROM bands WHERE board = ? AND band > ?",
                       {board, band});
}

std::vector<double> ValuesInBand(Database& db, std::string_view board, std::int64_t band) {
    const json rows =
        db.Rows("SELECT value FROM standings WHERE board = ? AND band = ? ORDER BY band DESC, value DESC",
                {board, band});
    std::vector<double> values;
    values.reserve(rows.size());
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) values.push_back((*row)["value"].get<double>());
    return values;
}

json RandomProfiles(Database& db, Uid self, int count, std::uint64_t draw) {
    const Uid last = db.Integer("SELECT max(uid) FROM accounts").value_or(1);
    // With last 10 and draw 27, start is 8: accounts 8 to 10 are read first, then 1 to 7 for as
    // many as are still lacking.
    const Uid start = static_cast<Uid>(draw % last) + 1;
    json profiles = ProfilesFrom(db, start, last, self, count);
    for (json& profile : ProfilesFrom(db, 1, start - 1, self, count - std::ssize(profiles)))
        profiles.push_back(std::move(profile));
    return profiles;
}

}  // namespace server
