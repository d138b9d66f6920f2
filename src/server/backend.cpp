#include "server/backend.h"

#include <charconv>
#include <future>
#include <random>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "protocol/action_names.h"
#include "protocol/error_texts.h"
#include "protocol/json_text.h"
#include "server/actions/request.h"
#include "server/storage/accounts.h"
#include "server/storage/database.h"
#include "server/storage/leaderboards.h"

namespace server {
namespace {

namespace error = protocol::error;
using nlohmann::json;
using protocol::Form;

/// Writes carried out in one transaction at most. A larger group syncs less often, but its first answer
/// waits for all of it.
constexpr std::size_t kMostWritesAtOnce = 64;

Form ReadSignedForm(std::string_view body, std::string_view hashKey) {
    Require(body.size() <= kMaxRequestBytes, error::kBadRequest);
    std::optional<Form> form = protocol::DecodeForm(body);
    Require(form.has_value(), error::kBadRequest);
    Require(protocol::HasValidSignature(*form, hashKey), error::kBadSignature);
    return std::move(*form);
}

const Action& FindAction(std::string_view name) {
    for (auto table : ActionTables()) {
        for (const Action& action : table)
            if (action.name == name) return action;
    }
    throw Refusal{error::kBadRequest};
}

/// The first version of the protocol has no payload, and puts an action's fields in the form itself.
json ActionFields(const Form& form) {
    const auto payload = form.find("payload");
    json fields = payload == form.end() ? json(form) : protocol::ParseJson(payload->second);
    Require(fields.is_object(), error::kBadRequest);
    return fields;
}

/// The client's version code; 0 when it gives none.
int ParseVersion(std::string_view text) {
    int version = 0;
    std::from_chars(text.begin(), text.end(), version);
    return version;
}

std::string WritePayload(const json& payload) {
    return payload.is_null() ? "{}" : protocol::WriteJson(payload);
}

/// The keys stand in the order in which the writer of JSON would put them. A payload that was written
/// with room for the rest is not copied.
std::string Envelope(bool result, std::string payload) {
    payload.insert(0, R"({"payload":)");
    return payload.append(result ? R"(,"result":true})" : R"(,"result":false})");
}

/// The database of the options, set aside and begun anew when it is damaged and the options allow it.
std::unique_ptr<Database> OpenDatabase(const Options& options) {
    const bool renewable = options.onSetAside && options.database != ":memory:";
    try {
        return std::make_unique<Database>(options.database, renewable);
    } catch (const DamagedDatabase&) {
        if (!renewable) throw;
    }
    options.onSetAside(Database::SetAside(options.database));
    return std::make_unique<Database>(options.database, true);
}

}  // namespace

struct Backend::Session {
    std::unique_ptr<Database> db;
    /// The writer's alone.
    std::unique_ptr<Leaderboards> leaderboards;
    /// Seeded by the clock that is handed in, so that a run on a virtual one repeats. Makes no secrets.
    std::minstd_rand random;
};

/// A correctly signed request of a known action, on its way to a session.
struct Backend::Checked {
    const Action* action = nullptr;
    Form form;
    json fields;
    int version = 0;
    std::uint64_t arrival = 0;
    /// An upload's record, made ready on the caller's thread; empty when it could not be.
    std::string storedRecord;
};

std::vector<std::unique_ptr<Backend::Session>> Backend::OpenReaders(const Options& options) {
    std::vector<std::unique_ptr<Session>> readers;
    if (options.database == ":memory:") return readers;
    for (int reader = 0; reader < options.readingThreads; ++reader) {
        readers.push_back(std::make_unique<Session>(
            Session{Database::Reader(options.database), nullptr,
                    std::minstd_rand(options.clock().time_since_epoch().count() + reader + 1)}));
    }
    return readers;
}

namespace {

std::string Refused(const char* errorText) {
    return Envelope(false, protocol::WriteJson({{"err_code", errorText}}));
}

Backend::Answer Text(std::string text) {
    return {.kind = Backend::Answer::Kind::kText, .text = std::move(text)};
}

Backend::Answer NotBegun() {
    return {.kind = Backend::Answer::Kind::kNotBegun};
}

/// The record of an upload as it is stored, or "" for one that the writer is to refuse, since a missing
/// account is refused before a faulty record.
std::string PreparedRecord(const json& fields) {
    const auto data = fields.find("data");
    if (data == fields.end() || !data->is_string()) return "";
    try {
        return StoredRecordOf(data->get_ref<const std::string&>());
    } catch (const Refusal&) {
        return "";
    }
}

}  // namespace

Backend::Backend(Options options)
    : options_(std::move(options)), registrations_(options_.registrationsPerMinute, std::chrono::minutes(1)) {
    if (options_.hashKey.empty()) throw std::runtime_error("no hash key is set");
    auto writer = std::make_unique<Session>();
    writer->db = OpenDatabase(options_);
    writer->leaderboards = std::make_unique<Leaderboards>(*writer->db);
    writer->random.seed(options_.clock().time_since_epoch().count());
    // The readers open the file that the writer has made, or set aside and begun again.
    auto readers = OpenReaders(options_);
    writer_ = std::make_unique<Turns<Session, Write>>(
        std::move(writer), kMostWritesAtOnce,
        [this](Session& session, std::vector<Write>& group) { CarryGroup(session, group); });
    if (!readers.empty()) readers_ = std::make_unique<Lane<Session>>(std::move(readers));
}

// The lanes finish what they were given before the map of uploads goes.
Backend::~Backend() {
    readers_.reset();
    writer_.reset();
}

std::string Backend::RefuseOversized() {
    return Refused(error::kBadRequest);
}

std::string Backend::Handle(std::string_view body, std::uint64_t arrival) {
    // Shared with the task, which may still be leaving the promise when the answer has been taken.
    auto answer = std::make_shared<std::promise<std::string>>();
    std::future<std::string> answered = answer->get_future();
    Submit(body, arrival, {}, [answer](Answer said) { answer->set_value(std::move(said.text)); });
    return answered.get();
}

// Everything before the database is done here, on the caller's thread, as it was when the threads of HTTP
// did it all: the signature, the JSON of a large upload and the refusals need no turn of a session.
void Backend::Submit(std::string_view body, std::uint64_t arrival, const Sender& sender,
                     const Answered& answered) try {
    Checked checked{.form = ReadSignedForm(body, options_.hashKey), .arrival = arrival};
    checked.fields = ActionFields(checked.form);
    checked.action = &FindAction(checked.form["action"]);
    checked.version = ParseVersion(checked.form["version"]);
    Require(checked.version >= options_.minimumVersion, error::kOldVersion);

    if (checked.action->name == protocol::action::kUserRegister) {
        if (const auto wait = registrations_.Take(sender.address))
            return answered(Answer{.kind = Answer::Kind::kTooMany, .retryAfter = *wait});
    }
    if (checked.action->name == protocol::action::kUserUpdate)
        checked.storedRecord = PreparedRecord(checked.fields);
    if (checked.action->ReadsOnly(checked.fields) && readers_) {
        readers_->Give(
            [this, checked = std::move(checked), answered, gone = sender.gone](Session& session) mutable {
                answered(gone && gone() ? NotBegun() : Text(Carry(session, checked)));
            });
        return;
    }
    // The two ways out of the group share one reply, so that the hold on its connection goes with the answer
    // whichever is taken, and no copy keeps it on the writer's thread, which lets the group go after the
    // answers, when the server may have stopped.
    const auto reply = std::make_shared<const Answered>(answered);
    const auto carry = [this, checked = std::move(checked), reply](Session& session) mutable -> Settle {
        return [reply, text = Carry(session, checked)](bool kept) mutable {
            (*reply)(Text(kept ? std::move(text) : Refused(error::kMaintaining)));
        };
    };
    writer_->Give(sender.address, {sender.gone, carry, [reply] { (*reply)(NotBegun()); }});
} catch (const Refusal& refusal) {
    answered(Text(Refused(refusal.errorText)));
} catch (const std::exception& trouble) {
    options_.reportTrouble(fmt::format("a request failed: {}", trouble.what()));
    answered(Text(Refused(error::kMaintaining)));
}

// One request at a time on the writer is what keeps simultaneous ones from being granted the same reward; on
// the writer, its transaction is nested in its group's.
std::string Backend::Carry(Session& session, Checked& checked) try {
    const auto now = std::chrono::floor<std::chrono::seconds>(options_.clock());
    Request request{*session.db, session.leaderboards.get(), options_,       checked.fields,
                    now,         session.random(),           checked.version};
    request.storedRecord = checked.storedRecord;
    return Envelope(true, Perform(*checked.action, request, checked.form["token"], checked.arrival));
} catch (const Refusal& refusal) {
    return Refused(refusal.errorText);
} catch (const std::exception& trouble) {
    options_.reportTrouble(fmt::format("a request failed: {}", trouble.what()));
    return Refused(error::kMaintaining);
}

// The writer's answer comes once its group has been committed.
template <class Result>
Result Backend::Await(bool readsOnly, std::function<Result(Session&)> work) {
    auto result = std::make_shared<std::promise<Result>>();
    std::future<Result> done = result->get_future();
    if (readsOnly && readers_) {
        readers_->Give([result, work = std::move(work)](Session& session) {
            try {
                result->set_value(work(session));
            } catch (...) {
                result->set_exception(std::current_exception());
            }
        });
        return done.get();
    }
    const auto carry = [result, work = std::move(work)](Session& session) -> Settle {
        try {
            return [result, value = work(session)](bool kept) {
                if (kept) return result->set_value(value);
                result->set_exception(
                    std::make_exception_ptr(std::runtime_error("it could not be committed")));
            };
        } catch (...) {
            return [result, trouble = std::current_exception()](bool) { result->set_exception(trouble); };
        }
    };
    const auto dropped = [result] {
        result->set_exception(std::make_exception_ptr(std::runtime_error("it could not be begun")));
    };
    writer_->Give("", {{}, carry, dropped});
    return done.get();
}

// A failure that undoes the group's transaction of itself leaves the writes after it not begun, and those
// before it answered as failures, as are all of a group whose commit fails.
void Backend::CarryGroup(Session& session, std::vector<Write>& group) {
    std::vector<Settle> settled(group.size());
    bool kept = false;
    try {
        Transaction transaction(*session.db);
        for (std::size_t i = 0; i < group.size() && session.db->InTransaction(); ++i) {
            if (!group[i].gone || !group[i].gone()) settled[i] = group[i].carry(session);
        }
        transaction.Commit();
        kept = true;
    } catch (const std::exception& trouble) {
        options_.reportTrouble(fmt::format("a group of writes failed: {}", trouble.what()));
    }
    if (kept) {
        for (const auto& [uid, arrival] : groupUploadArrivals_) lastUploadArrival_[uid] = arrival;
    }
    groupUploadArrivals_.clear();
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (settled[i])
            settled[i](kept);
        else
            group[i].dropped();
    }
}

std::uint64_t Backend::LastUploadArrival(std::int64_t uid) const {
    if (const auto inGroup = groupUploadArrivals_.find(uid); inGroup != groupUploadArrivals_.end())
        return inGroup->second;
    const auto stored = lastUploadArrival_.find(uid);
    return stored == lastUploadArrival_.end() ? 0 : stored->second;
}

// A token is taken for lost only on the database's word, since the client then gives up its account.
bool Backend::KnowsToken(std::string_view token) try {
    return Await<bool>(true, [token](Session& session) {
        const Transaction transaction(*session.db, Transaction::Kind::kReadsOnly);
        return FindByToken(*session.db, token).has_value();
    });
} catch (const std::runtime_error& trouble) {
    options_.reportTrouble(fmt::format("a token could not be looked up: {}", trouble.what()));
    return true;
}

bool Backend::TakeUpSoleAccount(std::string_view platformId) try {
    return Await<bool>(false, [platformId](Session& session) {
        Transaction transaction(*session.db);
        if (!RebindSoleAccount(*session.db, platformId)) return false;
        transaction.Commit();
        return true;
    });
} catch (const std::runtime_error& trouble) {
    options_.reportTrouble(fmt::format("an account could not be taken up: {}", trouble.what()));
    return false;
}

std::string Backend::Perform(const Action& action, Request request, std::string_view token,
                             std::uint64_t arrival) {
    Transaction transaction(request.db, action.ReadsOnly(request.fields) ? Transaction::Kind::kReadsOnly
                                                                         : Transaction::Kind::kWrites);
    request.uid = FindByToken(request.db, token).value_or(0);
    request.token = token;
    Require(request.uid != 0 || action.access == Access::Anyone, error::kUnknownAccount);

    // A client that has given up on an upload sends the next while the first may still be on its way.
    const bool isUpload = action.name == protocol::action::kUserUpdate;
    if (isUpload && arrival < LastUploadArrival(request.uid)) return "{}";

    std::string payload = action.write ? action.write(request) : WritePayload(action.handle(request));
    transaction.Commit();
    if (isUpload) groupUploadArrivals_[request.uid] = arrival;
    return payload;
}

}  // namespace server
