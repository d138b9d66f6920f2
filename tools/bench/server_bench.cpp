#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "protocol/action_names.h"
#include "protocol/digest.h"
#include "server/backend.h"
#include "server/storage/accounts.h"
#include "server/storage/database.h"
#include "server/storage/standings.h"

namespace bench {
namespace {

namespace board = server::board;

constexpr int kCallers = 200;
constexpr char kHashKey[] = "benchmark";

/// A unique invitation code of six letters, made from the account's number.
std::string InviteCode(server::Uid uid) {
    constexpr std::string_view kAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::string code;
    for (int letter = 0; letter < 6; ++letter, uid /= std::ssize(kAlphabet))
        code += kAlphabet[static_cast<std::size_t>(uid % std::ssize(kAlphabet))];
    return code;
}

/// A database file of players who have all uploaded, and the tokens of some of them from all over the
/// rankings. It is filled once for every benchmark that uses it, and deleted when the program ends.
class Crowd {
public:
    explicit Crowd(int accounts)
        : file_(std::filesystem::temp_directory_path() / ("pomquill-" + protocol::RandomHex(8) + ".db")) {
        server::Database db(file_);
        // One transaction, with room for all of it in memory, and no checks of references that hold by
        // construction, which would cost a tenth of the time.
        db.Run("PRAGMA cache_size = -2000000");
        db.Run("PRAGMA foreign_keys = OFF");
        server::Transaction transaction(db);
        for (server::Uid uid = 1; uid <= accounts; ++uid) {
            db.Run("INSERT INTO accounts (uid, name, invite_code) VALUES (?, ?, ?)",
                   {uid, "Player" + std::to_string(uid), InviteCode(uid)});
            if (uid % std::max(accounts / kCallers, 1) == 0) tokens_.push_back(server::IssueToken(db, uid));
        }
        std::mt19937 random(1);
        std::lognormal_distribution<double> spread(6, 2);
        for (const char* name :
             {board::kCoin, board::kGem, board::kLevel, board::kPlayCount, board::kScore, board::kWinCount}) {
            for (server::Uid uid = 1; uid <= accounts; ++uid)
                server::SetStanding(db, name, uid, std::floor(spread(random)));
        }
        const nlohmann::json listed =
            db.Rows("SELECT uid FROM standings WHERE board = ? ORDER BY band DESC, value DESC, uid LIMIT ?",
                    {board::kCoin, server::kRankingRows});
        for (const nlohmann::json& row : listed) listedTokens_.push_back(server::IssueToken(db, row["uid"]));
        transaction.Commit();
    }
    Crowd(const Crowd&) = delete;
    ~Crowd() {
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file_.string() + suffix);
    }

    const std::filesystem::path& File() const { return file_; }
    const std::vector<std::string>& Tokens() const { return tokens_; }
    /// Those of the best on the coin board.
    const std::vector<std::string>& ListedTokens() const { return listedTokens_; }

private:
    std::filesystem::path file_;
    std::vector<std::string> tokens_;
    std::vector<std::string> listedTokens_;
};

const Crowd& CrowdOf(int accounts) {
    static std::map<int, std::unique_ptr<Crowd>> crowds;
    auto& crowd = crowds[accounts];
    if (!crowd) crowd = std::make_unique<Crowd>(accounts);
    return *crowd;
}

/// Whether the backend carried out the action.
bool Succeeds(server::Backend& backend, const std::string& token, const char* action,
              const std::string& payload = {}) {
    protocol::Form form{{"action", action}, {"token", token}};
    if (!payload.empty()) form["payload"] = payload;
    return backend.Handle(protocol::EncodeForm(protocol::Signed(form, kHashKey))).ends_with("true}");
}

/// What a player on the lists uploads before each request, untimed, as the game does after every round:
/// a save and the appearance that it carries.
enum class Uploads {
    kNone,
    /// Nothing that a list shows changes.
    kSameValues,
    /// The title, which that player's rows show, changes each time.
    kNewTitles,
};

/// Times one action from signed body to answer text, on a database file of `state.range(0)` accounts,
/// for callers all over the rankings, once the server has answered each of them, untimed.
void CrowdedServer(benchmark::State& state, const char* action, Uploads uploads = Uploads::kNone) {
    const Crowd& crowd = CrowdOf(static_cast<int>(state.range(0)));
    server::Backend backend(server::Options{.database = crowd.File(), .hashKey = kHashKey});
    std::size_t next = 0;
    const auto call = [&] {
        return Succeeds(backend, crowd.Tokens()[next++ % crowd.Tokens().size()], action);
    };
    const auto upload = [&] {
        const auto& token = crowd.ListedTokens()[next % crowd.ListedTokens().size()];
        const std::size_t title = uploads == Uploads::kNewTitles ? next + 1 : 0;
        return Succeeds(
            backend, token, protocol::action::kUserUpdate,
            fmt::format(R"({{"data": "{{}}", "title": {}, "coin_level": 1, "avatar_frame": ""}})", title));
    };
    for (std::size_t caller = 0; caller < crowd.Tokens().size(); ++caller) call();
    for (auto _ : state) {
        if (uploads != Uploads::kNone) {
            state.PauseTiming();
            const bool uploaded = upload();
            state.ResumeTiming();
            if (!uploaded) {
                state.SkipWithError("the upload was refused");
                break;
            }
        }
        if (!call()) {
            state.SkipWithError("the request was refused");
            break;
        }
    }
}

/// Every crowd from a thousand accounts to a million, a fixed count of calls each, because a trial
/// run would open the database again.
void AtEveryCrowd(benchmark::internal::Benchmark* crowds) {
    for (const int accounts : {1'000, 10'000, 100'000, 1'000'000}) crowds->Arg(accounts);
    crowds->Iterations(1000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(CrowdedServer, game_rank, protocol::action::kGameRank)->Apply(AtEveryCrowd);
BENCHMARK_CAPTURE(CrowdedServer, game_rank_after_uploads, protocol::action::kGameRank, Uploads::kSameValues)
    ->Apply(AtEveryCrowd);
BENCHMARK_CAPTURE(CrowdedServer, game_rank_after_new_titles, protocol::action::kGameRank, Uploads::kNewTitles)
    ->Apply(AtEveryCrowd);
BENCHMARK_CAPTURE(CrowdedServer, game_random_user, protocol::action::kGameRandomUser)->Apply(AtEveryCrowd);

}  // namespace
}  // namespace bench
