#include "engine/storage/settings_file.h"

#include <sqlite3.h>

#include "disk/databases.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Column(sqlite3_stmt* row, int index) {
    if (index >= sqlite3_column_count(row)) return {};
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, index));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, index))) : "";
}

}  // namespace

void SettingsFile::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SettingsFile::SettingsFile(const fs::path& file) {
    if (!CreatePrivateFolder(file.parent_path())) throw Error("its folder cannot be created", false);

    sqlite3* database = nullptr;
    const int opened = sqlite3_open(file.c_str(), &database);
    database_.reset(database);
    if (opened != SQLITE_OK) Fail();
    sqlite3_busy_timeout(database, disk::kLockWaitMs);
    if (sqlite3_db_readonly(database, "main") == 1) throw Error("it is read-only", false);

    // Before anything is written: the journal takes its rights from the file.
    std::error_code ignored;
    fs::permissions(file, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, ignored);

    // Closing a file that proves damaged must leave it and its journal as they were found.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (!Run("PRAGMA integrity_check").contains("ok")) throw Error("it is damaged", true);

    // With a write-ahead journal a commit costs a single flush to disk.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
    Run("PRAGMA cache_size = 64");
    Run("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    values_ = Run("SELECT key, value FROM settings");
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

fs::path SettingsFile::SetAside(const fs::path& file) try {
    return disk::SetAside(file);
} catch (const std::runtime_error& error) {
    throw Error(std::string("it is damaged and cannot be set aside: ") + error.what(), true);
}

void SettingsFile::Write(const Changes& changes) {
    try {
        Run("BEGIN IMMEDIATE");
        for (const auto& [key, value] : changes) {
            if (value) {
                Run("INSERT INTO settings VALUES (?1, ?2) ON CONFLICT DO UPDATE SET value = ?2",
                    {key, *value});
            } else {
                Run("DELETE FROM settings WHERE key = ?1", {key});
            }
        }
        Run("COMMIT");
    } catch (const Error&) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }

    for (const auto& [key, value] : changes) {
        if (value) {
            values_[key] = *value;
        } else {
            values_.erase(key);
        }
    }
}

SettingsFile::Values SettingsFile::Run(const char* sql, std::initializer_list<std::string_view> arguments) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const std::string_view text : arguments) {
        if (sqlite3_bind_text64(statement, ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8)) {
            Fail();
        }
    }

    Values rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        rows.emplace(Column(statement, 0), Column(statement, 1));
    }
    if (result != SQLITE_DONE) Fail();
    return rows;
}

void SettingsFile::Fail() const {
    // Our statements are fixed, so a plain SQL error means that the file holds some other table.
    const int code = sqlite3_errcode(database_.get());
    throw Error(sqlite3_errmsg(database_.get()),
                code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR);
}

}  // namespace engine
