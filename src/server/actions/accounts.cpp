/*
 * Answers the requests that create, identify, bind, load and rename accounts. Handlers check the
 * request through Require, go to storage, and build their answer around the uid and name of an
 * account. Register and Load can also hand out a token for the account they answer with, while
 * Bind ties a platform id to the caller's account so that Load can find it by that id later.
 */
#include "server/storage/accounts.h"

#include <nlohmann/json.hpp>

#include "protocol/action_names.h"
#include "protocol/error_texts.h"
#include "protocol/player_name.h"
#include "server/actions/request.h"
#include "server/options.h"

namespace server {
namespace {

namespace action = protocol::action;
namespace error = protocol::error;
using nlohmann::json;

/// Clients store the "uid" and "name" of any answer as their own.
json Identity(Database& db, Uid uid) {
    return db.Row("SELECT uid, name FROM accounts WHERE uid = ?", {uid});
}

json OpenSession(Database& db, Uid uid) {
    json answer = Identity(db, uid);
    answer["token"] = IssueToken(db, uid);
    return answer;
}

json Ping(Request& request) {
    return Identity(request.db, request.uid);
}

json CheckVersion(Request& request) {
    // Row gives null for an account that does not exist; the assignment below then turns the null
    // into an object, so the version flag is sent either way.
    json answer = Identity(request.db, request.uid);
    answer["has_new_version"] = request.clientVersion < request.options.latestVersion;
    return answer;
}

json Register(Request& request) {
    return OpenSession(request.db, CreateAccount(request.db));
}

json IsExisting(Request& request) {
    return {{"has_account", FindByPlatformId(request.db, request.Text("value")).has_value()}};
}

json Bind(Request& request) {
    const std::string platformId = request.Text("value");
    Require(!platformId.empty(), error::kBindBadId);
    // Binding an id again to the account that already has it succeeds and writes nothing. A free
    // id can still be refused, when BindPlatformId reports failure for this account.
    if (const auto owner = FindByPlatformId(request.db, platformId))
        Require(owner == request.uid, error::kBindIdTaken);
    else
        Require(BindPlatformId(request.db, request.uid, platformId), error::kBindAccountTaken);
    return {};
}

json Load(Request& request) {
    const auto owner = FindByPlatformId(request.db, request.Text("value"));
    Require(owner.has_value(), error::kLoadUnknownId);
    // A client that signs for the account already, as one asking for its own copy does, keeps its token
    // rather than gather another at each start.
    json answer = Identity(request.db, *owner);
    answer["token"] = request.uid == *owner ? std::string(request.token) : IssueToken(request.db, *owner);
    // The inner SELECT stands inside ifnull so that a row comes back even for an account without a
    // record. Without it Row would give null, and update throws on anything but an object.
    answer.update(
        request.db.Row("SELECT ifnull((SELECT data FROM records WHERE uid = ?), '') AS data", {*owner}));
    return answer;
}

json SetName(Request& request) {
    const std::string name = request.Text("name");
    // The format is checked first, so a malformed name gets its own error and does not reach
    // Rename, whose failure is reported as a duplicate.
    Require(protocol::IsWellFormedName(name), error::kNameFormat);
    Require(Rename(request.db, request.uid, name), error::kNameDuplicate);
    return Identity(request.db, request.uid);
}

// Load is not marked as read-only because it may issue a token. Bind and SetName state no access
// and take the default of Action.
constexpr Action kAccountActions[] = {
    {.name = action::kSystemPing, .handle = Ping, .access = Access::Anyone, .readsOnly = true},
    {.name = action::kSystemCheckVersion,
     .handle = CheckVersion,
     .access = Access::Anyone,
     .readsOnly = true},
    {action::kUserRegister, Register, Access::Anyone},
    {.name = action::kUserIsExists, .handle = IsExisting, .access = Access::Anyone, .readsOnly = true},
    {action::kUserBind, Bind},
    {action::kUserLoad, Load, Access::Anyone},
    {action::kUserSetName, SetName},
};

}  // namespace

std::span<const Action> AccountActions() {
    return kAccountActions;
}

}  // namespace server
