#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "server/lane.h"
#include "server/options.h"
#include "server/rate_bound.h"
#include "server/turns.h"

namespace server {

class Database;
class Leaderboards;
struct Action;
struct Request;

inline constexpr std::size_t kMaxRequestBytes = 1 << 20;

/// Who sent a request.
struct Sender {
    /// The writer takes turns between addresses, and the bound of registrations counts for each.
    std::string address;
    /// Whether the client has gone, from any thread; a request whose client has gone is not begun. None
    /// for a client that waits for its answer whatever happens.
    std::function<bool()> gone;
};

/// The backend without HTTP: turns the body of a form post into the text of its answer. It works on
/// threads of its own: one that writes, and the options' readers beside it, each with its own connection.
/// The writer takes turns between the senders' addresses, and carries out the writes that wait in groups,
/// each group in one transaction with one sync and each write in a transaction nested in it, so that a
/// write refused undoes only itself; it answers them once the group has been committed.
class Backend {
public:
    /// What became of a request.
    struct Answer {
        enum class Kind {
            /// The text of the answer.
            kText,
            /// Not begun, since its address has made too many of its kind of late; it may be sent again
            /// after `retryAfter` seconds.
            kTooMany,
            /// Not begun, since its client had gone.
            kNotBegun,
        };
        Kind kind = Kind::kText;
        std::string text;
        int retryAfter = 0;
    };
    /// Called once.
    using Answered = std::function<void(Answer)>;

    /// Throws std::runtime_error, fit to show, without a hash key or a usable database.
    explicit Backend(Options options);
    /// Answers every request that has been handed in first.
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    /// Answers any input, from any thread, and waits for the answer. A success has reached the disk; a
    /// refusal changes nothing. `arrival` numbers the requests as they began: an upload that is overtaken
    /// by a later one of its account succeeds without being stored. A request that was not begun, as a
    /// registration beyond the bound of the address "", is answered with an empty text.
    std::string Handle(std::string_view body, std::uint64_t arrival = 0);
    /// The same without waiting. The form and its signature are read on the calling thread, which is
    /// answered at once when they are at fault; the rest is done on the backend's threads, one of which
    /// is answered. `body` need not outlive the call.
    void Submit(std::string_view body, std::uint64_t arrival, const Sender& sender, const Answered& answered);
    /// The answer to a body above kMaxRequestBytes, which need not be kept to be refused.
    static std::string RefuseOversized();
    /// Whether the token opens an account here, from any thread; true when the database cannot tell.
    bool KnowsToken(std::string_view token);
    /// Binds the one account that a platform user is bound to to another user instead, from any
    /// thread. False, and nothing changed, unless exactly one is bound and the other user to none.
    bool TakeUpSoleAccount(std::string_view platformId);

private:
    struct Session;
    struct Checked;
    /// Tells a write's caller, once its group has been committed (true) or not, what became of it.
    using Settle = std::function<void(bool kept)>;
    /// A task of the writer's.
    struct Write {
        /// Whether its client has gone, when it is not begun; none for one that stays.
        std::function<bool()> gone;
        /// Carries it out inside the group's transaction.
        std::function<Settle(Session&)> carry;
        /// Tells its caller that it was not begun.
        std::function<void()> dropped;
    };

    /// The options' number of readers, or none when only the writer's connection sees the database.
    static std::vector<std::unique_ptr<Session>> OpenReaders(const Options& options);
    /// The text of an answer, on the thread of the session.
    std::string Carry(Session& session, Checked& checked);
    /// The payload's text.
    std::string Perform(const Action& action, Request request, std::string_view token, std::uint64_t arrival);
    /// On the writer: a group of writes, in the order of their turns.
    void CarryGroup(Session& session, std::vector<Write>& group);
    /// The arrival of the account's last upload that was stored, or is in the group being carried out.
    std::uint64_t LastUploadArrival(std::int64_t uid) const;
    /// Runs `work` on the writer, or on a reader when it only reads and there is one, and waits for it.
    template <class Result>
    Result Await(bool readsOnly, std::function<Result(Session&)> work);

    const Options options_;
    RateBound registrations_;
    /// By account; only the writer uses them. No request outlives the process, so neither do they.
    std::map<std::int64_t, std::uint64_t> lastUploadArrival_;
    /// Those of the group being carried out, which count once it has been committed.
    std::map<std::int64_t, std::uint64_t> groupUploadArrivals_;
    /// Last, so that their threads end before what they use.
    std::unique_ptr<Turns<Session, Write>> writer_;
    /// None for a database in memory, which only the writer's connection sees.
    std::unique_ptr<Lane<Session>> readers_;
};

}  // namespace server
