#include "server/storage/standings.h"

#include <bit>
#include <cmath>

#include <nlohmann/json.hpp>

namespace server {
namespace {

using nlohmann::json;

constexpr int kBandShift = 47;

/// The exponent and five leading bits of a value: its order is kept, and a band is 3 % wide at most.
std::int64_t Band(double value) {
    return std::bit_cast<std::int64_t>(std::abs(value)) >> kBandShift;
}

/// Whether the value lies in the upper half of its band, where fewer stand above it than below.
bool InUpperHalf(double value) {
    const std::int64_t band = Band(value);
    const double low = std::bit_cast<double>(band << kBandShift);
    const double high = std::bit_cast<double>((band + 1) << kBandShift);
    return value - low > high - value;
}

json ProfilesFrom(Database& db, Uid first, Uid last, Uid self, int count) {
    return db.Rows(
        "SELECT p.* FROM standings AS s CROSS JOIN profiles AS p USING (uid)"
        " WHERE board = ? AND s.uid BETWEEN ? AND ? AND s.uid <> ? ORDER BY s.uid LIMIT ?",
        {board::kCoin, first, last, self, count});
}

}  // namespace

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
    return db.Rows(
        "SELECT p.*, value FROM standings AS s CROSS JOIN profiles AS p USING (uid)"
        " WHERE board = ? ORDER BY band DESC, value DESC, s.uid LIMIT ?",
        {board, kRankingRows});
}

// The bands above are summed, and the value's own band is counted from its nearer end.
std::int64_t CountAbove(Database& db, std::string_view board, double value) {
    return *db.Integer(
        "SELECT (SELECT ifnull(sum(players), 0) FROM bands WHERE board = ?1 AND band > ?2) + CASE WHEN ?4"
        " THEN (SELECT count(*) FROM standings WHERE board = ?1 AND band = ?2 AND value > ?3)"
        " ELSE (SELECT players FROM bands WHERE board = ?1 AND band = ?2)"
        "    - (SELECT count(*) FROM standings WHERE board = ?1 AND band = ?2 AND value <= ?3) END",
        {board, Band(value), value, std::int64_t{InUpperHalf(value)}});
}

json RandomProfiles(Database& db, Uid self, int count, std::uint64_t draw) {
    const Uid last = db.Integer("SELECT max(uid) FROM accounts").value_or(1);
    const Uid start = static_cast<Uid>(draw % last) + 1;
    json profiles = ProfilesFrom(db, start, last, self, count);
    for (json& profile : ProfilesFrom(db, 1, start - 1, self, count - std::ssize(profiles)))
        profiles.push_back(std::move(profile));
    return profiles;
}

}  // namespace server
