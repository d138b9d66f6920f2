/*
 * Creates accounts, finds them by token or platform id, and records the rewards they have claimed.
 * Tokens and platform ids are stored and searched only as SHA-256 digests, so writing and lookup
 * must hash alike. The writers that return bool turn Run's count of changed rows into their
 * answer, leaving the decision to the WHERE clause or to a conflict. No transaction is opened
 * here, so a caller whose calls must stand or fall together opens one around them.
 */
#include "server/storage/accounts.h"

#include "protocol/digest.h"

namespace server {
namespace {

using protocol::Sha256Hex;

constexpr std::size_t kTokenBytes = 16;
constexpr std::size_t kInviteCodeLength = 6;

std::string FreeName(Database& db, Uid firstNumber) {
    // A rename may have taken the default name: if uid 7 finds "Player7" in use, it tries
    // "Player8" next.
    for (Uid number = firstNumber;; ++number) {
        std::string name = "Player" + std::to_string(number);
        if (!db.Integer("SELECT uid FROM accounts WHERE name = ?", {name})) return name;
    }
}

std::string FreeInviteCode(Database& db) {
    // Players read codes to each other, so 0, 1, I and O are left out.
    constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    while (true) {
        std::string code = protocol::RandomBytes(kInviteCodeLength);
        // The alphabet has 32 characters and 256 is a multiple of 32, so each is equally likely.
        // Byte 43 gives 43 % 32 = 11, which is D.
        for (char& c : code) c = kAlphabet[static_cast<unsigned char>(c) % kAlphabet.size()];
        if (!db.Integer("SELECT uid FROM accounts WHERE invite_code = ?", {code})) return code;
    }
}

}  // namespace

Uid CreateAccount(Database& db) {
    // In an empty table max(uid) is NULL, which Integer returns as none, so the first account gets
    // 1.
    const Uid uid = db.Integer("SELECT max(uid) FROM accounts").value_or(0) + 1;
    db.Run("INSERT INTO accounts (uid, name, invite_code) VALUES (?, ?, ?)",
           {uid, FreeName(db, uid), FreeInviteCode(db)});
    return uid;
}

std::string IssueToken(Database& db, Uid uid) {
    std::string token = protocol::RandomHex(kTokenBytes);
    db.Run("INSERT INTO tokens VALUES (?, ?)", {Sha256Hex(token), uid});
    return token;
}

std::optional<Uid> FindByToken(Database& db, std::string_view token) {
    return db.Integer("SELECT uid FROM tokens WHERE digest = ?", {Sha256Hex(token)});
}

std::optional<Uid> FindByPlatformId(Database& db, std::string_view platformId) {
    return db.Integer("SELECT uid FROM accounts WHERE platform_digest = ?", {Sha256Hex(platformId)});
}

// The test for NULL sits in the UPDATE itself, so checking and binding are one step. An unknown
// uid also gives false.
bool BindPlatformId(Database& db, Uid uid, std::string_view platformId) {
    return db.Run("UPDATE accounts SET platform_digest = ? WHERE uid = ? AND platform_digest IS NULL",
                  {Sha256Hex(platformId), uid});
}

bool RebindSoleAccount(Database& db, std::string_view platformId) {
    if (db.Integer("SELECT count(*) FROM accounts WHERE platform_digest IS NOT NULL") != 1) return false;
    if (FindByPlatformId(db, platformId)) return false;
    // The count above was 1, so this condition meets just that one account.
    return db.Run("UPDATE accounts SET platform_digest = ? WHERE platform_digest IS NOT NULL",
                  {Sha256Hex(platformId)});
}

bool Rename(Database& db, Uid uid, std::string_view name) {
    return db.Run("UPDATE OR IGNORE accounts SET name = ? WHERE uid = ?", {name, uid});
}

bool IsClaimed(Database& db, Uid uid, std::string_view reward) {
    return db.Integer("SELECT 1 FROM claims WHERE uid = ? AND reward = ?", {uid, reward}).has_value();
}

// A repeated pair is ignored and changes 0 rows, so one call both tests and marks.
bool Claim(Database& db, Uid uid, std::string_view reward) {
    return db.Run("INSERT OR IGNORE INTO claims VALUES (?, ?)", {uid, reward});
}

}  // namespace server
