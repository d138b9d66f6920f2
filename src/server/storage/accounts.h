#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/storage/database.h"

namespace server {

/// A new account, with a name and an invitation code that no other has.
Uid CreateAccount(Database& db);

/// A further token for the account. Only its digest is kept, so it cannot be told again.
std::string IssueToken(Database& db, Uid uid);

std::optional<Uid> FindByToken(Database& db, std::string_view token);
std::optional<Uid> FindByPlatformId(Database& db, std::string_view platformId);

/// False when the account is bound already.
bool BindPlatformId(Database& db, Uid uid, std::string_view platformId);

/// Binds the one bound account to another platform id instead; false unless exactly one account is
/// bound and none to that id.
bool RebindSoleAccount(Database& db, std::string_view platformId);

/// False when another account has the name, in any letter case.
bool Rename(Database& db, Uid uid, std::string_view name);

bool IsClaimed(Database& db, Uid uid, std::string_view reward);

/// Marks a reward as paid to the account; false when it had been.
bool Claim(Database& db, Uid uid, std::string_view reward);

}  // namespace server
