#include "server/storage/leaderboards.h"

#include <algorithm>

#include <fmt/core.h>

#include "protocol/json_text.h"
#include "server/storage/standings.h"

namespace server {
namespace {

using nlohmann::json;

/// Event boards are daily, so old ones are let go of by starting afresh now and then.
constexpr std::size_t kMostKeptBoards = 16;
/// The values of all boards of a million players, in 64 MiB.
constexpr std::size_t kMostKeptValues = std::size_t{1} << 23U;
constexpr double kNone = -1;

double Number(const Database::Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&value)) return *real;
    return 0;
}

Uid Account(const Database::Value& value) {
    const auto* whole = std::get_if<std::int64_t>(&value);
    return whole ? *whole : 0;
}

/// The core client reads a row's value under the name of its category.
std::string WriteList(const json& list, const char* category) {
    if (!category) return protocol::WriteJson(list);
    json rows = json::array();
    for (const json& row : list)
        rows.push_back({{"google_id", row["google_id"]}, {"name", row["name"]}, {category, row["value"]}});
    return protocol::WriteJson(rows);
}

std::string_view Text(const Database::Value& value) {
    const auto* text = std::get_if<std::string_view>(&value);
    return text ? *text : std::string_view();
}

/// Whatever a row of a list shows: the profile's tables, and every board that it names. Uploads write a
/// player's values again whether or not they changed, so only a true change may let a list go; and a name
/// compares by its bytes, since a change of case shows.
constexpr Sql kTriggers[] = {
    R"sql(CREATE TEMP TRIGGER standing_entered AFTER INSERT ON main.standings BEGIN
        SELECT leaderboard_moved(new.board, new.uid, -1, new.value); END)sql",
    R"sql(CREATE TEMP TRIGGER standing_moved AFTER UPDATE ON main.standings
        WHEN old.value IS NOT new.value OR old.board IS NOT new.board OR old.uid IS NOT new.uid BEGIN
        SELECT leaderboard_moved(old.board, old.uid, old.value, -1),
               leaderboard_moved(new.board, new.uid, -1, new.value); END)sql",
    R"sql(CREATE TEMP TRIGGER standing_left AFTER DELETE ON main.standings BEGIN
        SELECT leaderboard_moved(old.board, old.uid, old.value, -1); END)sql",
    R"sql(CREATE TEMP TRIGGER account_changed AFTER UPDATE OF uid, name, title, coin_level, avatar_frame
        ON main.accounts WHEN old.uid IS NOT new.uid OR old.name IS NOT new.name COLLATE BINARY
            OR old.title IS NOT new.title OR old.coin_level IS NOT new.coin_level
            OR old.avatar_frame IS NOT new.avatar_frame BEGIN
        SELECT leaderboard_touched(old.uid), leaderboard_touched(new.uid); END)sql",
    R"sql(CREATE TEMP TRIGGER building_raised AFTER INSERT ON main.buildings BEGIN
        SELECT leaderboard_touched(new.uid); END)sql",
    R"sql(CREATE TEMP TRIGGER building_changed AFTER UPDATE OF uid, level ON main.buildings
        WHEN old.uid IS NOT new.uid OR old.level IS NOT new.level BEGIN
        SELECT leaderboard_touched(new.uid), leaderboard_touched(old.uid); END)sql",
    R"sql(CREATE TEMP TRIGGER building_razed AFTER DELETE ON main.buildings BEGIN
        SELECT leaderboard_touched(old.uid); END)sql",
};

}  // namespace

Leaderboards::Leaderboards(Database& db) : db_(db) {
    db_.Define("leaderboard_moved", 4, [this](std::span<const Database::Value> arguments) {
        Moved(Text(arguments[0]), Account(arguments[1]), Number(arguments[2]), Number(arguments[3]));
    });
    db_.OnRollback([this](bool withEnded) { withEnded ? Forget() : Undone(); });
    db_.Define("leaderboard_touched", 1,
               [this](std::span<const Database::Value> arguments) { Touched(Account(arguments[0])); });
    for (const Sql trigger : kTriggers) db_.Run(trigger);
}

// Closing the database would undo an open transaction.
Leaderboards::~Leaderboards() {
    db_.OnRollback({});
}

json Leaderboards::Ranking(std::string_view board, Uid uid) {
    const json value = StoredStanding(db_, board, uid);
    const KeptList& top = TopOf(board);
    if (value.is_null()) return {{"rank", 0}, {"value", 0}, {"list", top.list}};
    return {{"rank", RankOf(top, board, uid, value.get<double>())}, {"value", value}, {"list", top.list}};
}

std::string Leaderboards::RankingText(std::string_view board, Uid uid, const char* category) {
    const json value = StoredStanding(db_, board, uid);
    KeptList& top = TopOf(board);
    const std::int64_t rank = value.is_null() ? 0 : RankOf(top, board, uid, value.get<double>());
    const std::string_view key = category ? category : "";
    auto text = top.texts.find(key);
    if (text == top.texts.end()) text = top.texts.emplace(key, WriteList(top.list, category)).first;
    if (category) return fmt::format(R"({{"list":{},"rank":{}}})", text->second, rank);
    return fmt::format(R"({{"list":{},"rank":{},"value":{}}})", text->second, rank,
                       value.is_null() ? "0" : protocol::WriteJson(value));
}

KeptList& Leaderboards::TopOf(std::string_view board) {
    // Were the change undone, a list that shows it would stay.
    const bool keep = changedIn_ != db_.TransactionNumber();
    if (const auto kept = tops_.find(board); kept != tops_.end()) {
        if (kept->second.stale.empty()) return kept->second;
        KeptList& top = keep ? kept->second : unkept_.emplace(kept->second);
        Refresh(top);
        return top;
    }
    if (keep && tops_.size() >= kMostKeptBoards) tops_.clear();
    KeptList& top = keep ? tops_[std::string(board)] : unkept_.emplace();
    top.list = BestProfiles(db_, board);
    rowsRead_ += top.list.size();
    for (const json& row : top.list) top.uids.push_back(row["uid"].get<Uid>());
    if (!top.list.empty()) top.lowest = top.list.back()["value"].get<double>();
    return top;
}

void Leaderboards::Refresh(KeptList& top) {
    for (const Uid uid : top.stale) {
        json& row = top.list[static_cast<std::size_t>(std::ranges::find(top.uids, uid) - top.uids.begin())];
        json profile = Profile(db_, uid);
        profile["value"] = std::move(row["value"]);
        row = std::move(profile);
    }
    rowsRead_ += top.stale.size();
    top.stale.clear();
    top.texts.clear();
}

/// Clients mark the row whose number is the player's rank, so only ties below the list share one.
std::int64_t Leaderboards::RankOf(const KeptList& top, std::string_view board, Uid uid, double value) {
    const auto row = std::ranges::find(top.uids, uid);
    if (row != top.uids.end()) return row - top.uids.begin() + 1;
    const std::int64_t band = Band(value);
    const std::vector<double>& values = ValuesOf(board, band);
    const std::int64_t above =
        CountInBandsAbove(db_, board, band) + (values.end() - std::ranges::upper_bound(values, value));
    return std::max<std::int64_t>(above, kRankingRows) + 1;
}

const std::vector<double>& Leaderboards::ValuesOf(std::string_view board, std::int64_t band) {
    BandKey key(board, band);
    if (const auto kept = bands_.find(key); kept != bands_.end()) return kept->second;
    std::vector<double> values = ValuesInBand(db_, board, band);
    if (keptValues_ + values.size() > kMostKeptValues) {
        bands_.clear();
        keptValues_ = 0;
    }
    keptValues_ += values.size();
    if (changedIn_ == db_.TransactionNumber()) changedBands_.push_back(key);
    return bands_.emplace(std::move(key), std::move(values)).first->second;
}

void Leaderboards::Moved(std::string_view board, Uid uid, double before, double after) {
    Touched(uid);
    if (before != kNone) Shift(board, before, false);
    if (after != kNone) Shift(board, after, true);
    const auto kept = tops_.find(board);
    if (kept == tops_.end()) return;
    const KeptList& top = kept->second;
    const bool listed = std::ranges::count(top.uids, uid) > 0;
    const bool enters = after != kNone && (std::ssize(top.uids) < kRankingRows || after > top.lowest ||
                                           (after == top.lowest && uid < top.uids.back()));
    if (listed || enters) tops_.erase(kept);
}

void Leaderboards::Shift(std::string_view board, double value, bool enters) {
    const auto kept = bands_.find(BandKey(board, Band(value)));
    if (kept == bands_.end()) return;
    changedBands_.push_back(kept->first);
    std::vector<double>& values = kept->second;
    if (enters) {
        values.insert(std::ranges::upper_bound(values, value), value);
        ++keptValues_;
    } else if (const auto at = std::ranges::lower_bound(values, value); at != values.end() && *at == value) {
        values.erase(at);
        --keptValues_;
    }
}

void Leaderboards::Touched(Uid uid) {
    if (changedIn_ != db_.TransactionNumber()) changedBands_.clear();
    changedIn_ = db_.TransactionNumber();
    for (auto& [board, top] : tops_) {
        if (std::ranges::count(top.uids, uid) > 0 && std::ranges::count(top.stale, uid) == 0)
            top.stale.push_back(uid);
    }
}

// What a nested transaction changed may show in lists and bands that were kept after it ended, so undoing
// it with the outer one lets all of them go. That is rare: it takes a failure of the disk or of the
// server's own.
void Leaderboards::Forget() {
    tops_.clear();
    bands_.clear();
    keptValues_ = 0;
    changedBands_.clear();
}

// The lists that a change dropped stay dropped, which costs only a reading.
void Leaderboards::Undone() {
    if (changedIn_ != db_.TransactionNumber()) return;
    for (const BandKey& key : changedBands_) {
        if (const auto kept = bands_.find(key); kept != bands_.end()) {
            keptValues_ -= kept->second.size();
            bands_.erase(kept);
        }
    }
    changedBands_.clear();
}

}  // namespace server
