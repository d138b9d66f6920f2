#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "server/storage/database.h"

namespace server {

inline constexpr int kRankingRows = 100;

/// The boards that uploads fill. Each round of an event has a board as well.
namespace board {
inline constexpr char kCoin[] = "coin";
inline constexpr char kGem[] = "gem";
inline constexpr char kLevel[] = "level";
inline constexpr char kPlayCount[] = "play_count";
inline constexpr char kScore[] = "score";
inline constexpr char kWinCount[] = "win_count";
}  // namespace board

/// Puts the account on the board, or moves it. `value` is finite and not negative.
void SetStanding(Database& db, std::string_view board, Uid uid, double value);

/// The account's value, or none when it is not on the board.
std::optional<double> Standing(Database& db, std::string_view board, Uid uid);
/// The same as it is stored, where a whole number stays one; null when it is not on the board.
nlohmann::json StoredStanding(Database& db, std::string_view board, Uid uid);

/// The profiles of the first `kRankingRows` on the board, best first, each with its "value".
nlohmann::json BestProfiles(Database& db, std::string_view board);

/// The profile of one account as a row of `BestProfiles` shows it, but without the "value".
nlohmann::json Profile(Database& db, Uid uid);

/// The narrow range of values that `value` falls in. A higher band holds only higher values.
std::int64_t Band(double value);
/// How many stand in the bands above this one.
std::int64_t CountInBandsAbove(Database& db, std::string_view board, std::int64_t band);
/// The values of the band, lowest first.
std::vector<double> ValuesInBand(Database& db, std::string_view board, std::int64_t band);

/// The profiles of up to `count` other players, from a random place among those who have uploaded.
nlohmann::json RandomProfiles(Database& db, Uid self, int count, std::uint64_t draw);

}  // namespace server
