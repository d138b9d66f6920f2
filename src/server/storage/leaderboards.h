#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/storage/database.h"

namespace server {

/// The best of a board, as it is kept. Its implicit constructors make and move JSON values without
/// allocating, which the check of exceptions cannot see through the JSON library.
// NOLINTNEXTLINE(bugprone-exception-escape)
struct KeptList {
    nlohmann::json list;
    std::vector<Uid> uids;
    /// The accounts whose rows show what they held before a change, to be read again.
    std::vector<Uid> stale;
    double lowest = 0;
    /// The list as JSON text, by category, and under "" with all that a row holds.
    std::map<std::string, std::string, std::less<>> texts;
};

/// The best of each board, and the values of the bands that ranks have been counted in, kept from one
/// request to the next. Triggers tell it of every change that could show in them, so it must be the
/// only writer of its database. A list read in a transaction after a change of its own is not kept, and a
/// band that the change moved is let go when it is undone; what was read after an earlier transaction
/// nested in the same outer one is kept, and let go should the outer one be undone.
class Leaderboards {
public:
    explicit Leaderboards(Database& db);
    Leaderboards(const Leaderboards&) = delete;
    ~Leaderboards();

    /// {"list": the best profiles, each with its "value"; "rank" and "value": the account's own}.
    /// Rank 0 means not on the board.
    nlohmann::json Ranking(std::string_view board, Uid uid);
    /// The same as JSON text, written once for each list. With a `category`, it is the core client's
    /// {"list", "rank"}, whose rows give only "google_id", "name" and the value under that name.
    std::string RankingText(std::string_view board, Uid uid, const char* category = nullptr);
    /// How many rows of lists have been read from the database, which shows what was kept.
    std::uint64_t RowsRead() const { return rowsRead_; }

private:
    using BandKey = std::pair<std::string, std::int64_t>;

    KeptList& TopOf(std::string_view board);
    /// Reads again the rows of the list that are stale.
    void Refresh(KeptList& top);
    std::int64_t RankOf(const KeptList& top, std::string_view board, Uid uid, double value);
    const std::vector<double>& ValuesOf(std::string_view board, std::int64_t band);
    /// The account's value on the board has changed; a negative one stands for none.
    void Moved(std::string_view board, Uid uid, double before, double after);
    void Shift(std::string_view board, double value, bool enters);
    /// Something of the account that its row shows has changed.
    void Touched(Uid uid);
    /// A transaction, nested or not, has been undone.
    void Undone();
    /// Changes of nested transactions that had ended have been undone.
    void Forget();

    Database& db_;
    std::map<std::string, KeptList, std::less<>> tops_;
    std::map<BandKey, std::vector<double>> bands_;
    std::size_t keptValues_ = 0;
    std::uint64_t rowsRead_ = 0;
    /// A list that is read in this transaction after a change is not kept.
    std::uint64_t changedIn_ = 0;
    std::optional<KeptList> unkept_;
    /// The bands that have changed in this transaction, to be read again should it be undone.
    std::vector<BandKey> changedBands_;
};

}  // namespace server
