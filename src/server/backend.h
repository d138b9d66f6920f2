#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "server/options.h"

namespace server {

class Database;
class Leaderboards;
struct Action;
struct Request;

inline constexpr std::size_t kMaxRequestBytes = 1 << 20;

/// The backend without HTTP: turns the body of a form post into the text of its answer.
class Backend {
public:
    /// Throws std::runtime_error, fit to show, without a hash key or a usable database.
    explicit Backend(Options options);
    ~Backend();

    /// Answers any input, from any thread. A success has reached the disk; a refusal changes nothing.
    /// `arrival` numbers the requests as they began: an upload that is overtaken by a later one of its
    /// account succeeds without being stored.
    std::string Handle(std::string_view body, std::uint64_t arrival = 0);
    /// Whether the token opens an account here, from any thread; true when the database cannot tell.
    bool KnowsToken(std::string_view token);
    /// Binds the one account that a platform user is bound to to another user instead, from any
    /// thread. False, and nothing changed, unless exactly one is bound and the other user to none.
    bool TakeUpSoleAccount(std::string_view platformId);

private:
    /// The payload's text.
    std::string Perform(const Action& action, Request request, std::string_view token, std::uint64_t arrival);

    const Options options_;
    std::mutex databaseMutex_;
    std::unique_ptr<Database> database_;
    std::unique_ptr<Leaderboards> leaderboards_;
    /// Seeded by the clock that is handed in, so that a run on a virtual one repeats. Makes no secrets.
    std::minstd_rand random_;
    /// By account. No request outlives the process, so neither does this.
    std::map<std::int64_t, std::uint64_t> lastUploadArrival_;
};

}  // namespace server
