#include <cmath>
#include <filesystem>
#include <optional>
#include <random>

#include <benchmark/benchmark.h>

#include "protocol/action_names.h"
#include "protocol/digest.h"
#include "server/backend.h"
#include "server/storage/accounts.h"
#include "server/storage/standings.h"

namespace bench {
namespace {

namespace board = server::board;

constexpr int kAccounts = 100'000;
constexpr int kAccountsPerCaller = 500;
constexpr char kHashKey[] = "benchmark";

/// Fills the database, and returns the tokens of players from all over its rankings.
std::vector<std::string> Populate(const std::filesystem::path& file) {
    server::Database db(file);
    server::Transaction transaction(db);
    std::mt19937 random(1);
    std::lognormal_distribution<double> spread(6, 2);
    std::vector<std::string> tokens;
    for (int account = 0; account < kAccounts; ++account) {
        const server::Uid uid = server::CreateAccount(db);
        const std::string token = server::IssueToken(db, uid);
        if (account % kAccountsPerCaller == 0) tokens.push_back(token);
        for (const char* name :
             {board::kCoin, board::kGem, board::kLevel, board::kPlayCount, board::kScore, board::kWinCount})
            server::SetStanding(db, name, uid, std::floor(spread(random)));
    }
    transaction.Commit();
    return tokens;
}

/// Times one action from signed body to answer text, on a database file of 100,000 accounts.
void CrowdedServer(benchmark::State& state, const char* action) {
    const auto file = std::filesystem::temp_directory_path() / ("pomquill-" + protocol::RandomHex(8) + ".db");
    const std::vector<std::string> tokens = Populate(file);
    std::optional<server::Backend> backend(server::Options{.database = file, .hashKey = kHashKey});
    std::size_t next = 0;
    for (auto _ : state) {
        const protocol::Form form{{"action", action}, {"token", tokens[next++ % tokens.size()]}};
        if (!backend->Handle(protocol::EncodeForm(protocol::Signed(form, kHashKey))).ends_with("true}")) {
            state.SkipWithError("the request was refused");
            break;
        }
    }
    backend.reset();
    std::filesystem::remove(file);
}

// A fixed count, because every trial run would fill the database again.
BENCHMARK_CAPTURE(CrowdedServer, game_rank, protocol::action::kGameRank)
    ->Iterations(400)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CrowdedServer, game_random_user, protocol::action::kGameRandomUser)
    ->Iterations(400)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
