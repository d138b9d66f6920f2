#include "server/backend.h"

#include <charconv>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "protocol/action_names.h"
#include "protocol/error_texts.h"
#include "protocol/json_text.h"
#include "server/actions/request.h"
#include "server/storage/accounts.h"

namespace server {
namespace {

namespace error = protocol::error;
using nlohmann::json;
using protocol::Form;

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

Backend::Backend(Options options)
    : options_(std::move(options)), random_(options_.clock().time_since_epoch().count()) {
    if (options_.hashKey.empty()) throw std::runtime_error("no hash key is set");
    database_ = OpenDatabase(options_);
    leaderboards_ = std::make_unique<Leaderboards>(*database_);
}

Backend::~Backend() = default;

std::string Backend::Handle(std::string_view body, std::uint64_t arrival) try {
    Form form = ReadSignedForm(body, options_.hashKey);
    const json fields = ActionFields(form);
    const Action& action = FindAction(form["action"]);
    const int version = ParseVersion(form["version"]);
    Require(version >= options_.minimumVersion, error::kOldVersion);

    // One request at a time is what keeps simultaneous ones from being granted the same reward.
    std::unique_lock lock(databaseMutex_);
    const auto now = std::chrono::floor<std::chrono::seconds>(options_.clock());
    std::string payload =
        Perform(action, {*database_, *leaderboards_, options_, fields, now, random_(), version},
                form["token"], arrival);
    lock.unlock();
    return Envelope(true, std::move(payload));
} catch (const Refusal& refusal) {
    return Envelope(false, protocol::WriteJson({{"err_code", refusal.errorText}}));
} catch (const std::exception& trouble) {
    options_.reportTrouble(fmt::format("a request failed: {}", trouble.what()));
    return Envelope(false, protocol::WriteJson({{"err_code", error::kMaintaining}}));
}

// A token is taken for lost only on the database's word, since the client then gives up its account.
bool Backend::KnowsToken(std::string_view token) try {
    const std::scoped_lock lock(databaseMutex_);
    return FindByToken(*database_, token).has_value();
} catch (const std::runtime_error& trouble) {
    options_.reportTrouble(fmt::format("a token could not be looked up: {}", trouble.what()));
    return true;
}

bool Backend::TakeUpSoleAccount(std::string_view platformId) try {
    const std::scoped_lock lock(databaseMutex_);
    Transaction transaction(*database_);
    if (!RebindSoleAccount(*database_, platformId)) return false;
    transaction.Commit();
    return true;
} catch (const std::runtime_error& trouble) {
    options_.reportTrouble(fmt::format("an account could not be taken up: {}", trouble.what()));
    return false;
}

std::string Backend::Perform(const Action& action, Request request, std::string_view token,
                             std::uint64_t arrival) {
    Transaction transaction(request.db);
    request.uid = FindByToken(request.db, token).value_or(0);
    request.token = token;
    Require(request.uid != 0 || action.access == Access::Anyone, error::kUnknownAccount);

    // A client that has given up on an upload sends the next while the first may still be on its way.
    const bool isUpload = action.name == protocol::action::kUserUpdate;
    if (isUpload && arrival < lastUploadArrival_[request.uid]) return "{}";

    std::string payload = action.write ? action.write(request) : WritePayload(action.handle(request));
    transaction.Commit();
    if (isUpload) lastUploadArrival_[request.uid] = arrival;
    return payload;
}

}  // namespace server
