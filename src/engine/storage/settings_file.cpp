#include "engine/storage/settings_file.h"

#include <algorithm>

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

/// The header's bytes that name the journal's kind, 2 for a write-ahead one, which an image in memory
/// cannot have; 1 reads the pages as they stand.
constexpr std::size_t kWriteVersionAt = 18;
constexpr std::size_t kHeaderBytes = 100;

/// The rows of a statement, each as its first column and its second; none when it fails.
std::optional<SettingsFile::Values> Rows(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) return std::nullopt;
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
    SettingsFile::Values rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
        rows.emplace(Column(statement, 0), Column(statement, 1));
    return result == SQLITE_DONE ? std::optional(std::move(rows)) : std::nullopt;
}

/// The rows of the file as it stands, read from a copy in memory, so that the journal beside it is
/// neither read nor touched. A checkpoint cut short leaves the file damaged without its journal.
std::optional<SettingsFile::Values> ReadWithoutJournal(const fs::path& file) {
    std::error_code missing;
    if (fs::file_size(file.string() + "-wal", missing) == 0 || missing) return std::nullopt;
    const auto bytes = ReadFile(file);
    if (!bytes || bytes->size() < kHeaderBytes) return std::nullopt;

    sqlite3* opened = nullptr;
    const int result = sqlite3_open(":memory:", &opened);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
    if (result != SQLITE_OK) return std::nullopt;
    auto* image = static_cast<unsigned char*>(sqlite3_malloc64(bytes->size()));
    if (image == nullptr) return std::nullopt;
    std::copy(bytes->begin(), bytes->end(), image);
    image[kWriteVersionAt] = image[kWriteVersionAt + 1] = 1;
    const auto size = static_cast<sqlite3_int64>(bytes->size());
    // The image is the database's from here on, and freed with it even when this fails.
    if (sqlite3_deserialize(database.get(), "main", image, size, size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
        return std::nullopt;
    const auto check = Rows(database.get(), "PRAGMA quick_check");
    if (!check || !check->contains("ok")) return std::nullopt;
    return Rows(database.get(), "SELECT key, value FROM settings");
}

}  // namespace

void SettingsFile::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SettingsFile::SettingsFile(const fs::path& file) {
    if (!CreatePrivateFolder(file.parent_path())) throw Error("its folder cannot be created", false);
    // Before the file is opened, from when on the journal is read into whatever it holds.
    withoutJournal_ = ReadWithoutJournal(file);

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
