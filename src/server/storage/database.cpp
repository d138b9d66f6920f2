/*
 * Wraps one SQLite connection: statements are prepared once, bound, stepped to the end and
 * returned as JSON, while Check turns failing status codes into exceptions. Run, Row and Integer
 * all go through Rows, which gets its statement from Bind. The constructor makes or upgrades the
 * tables before first use; a Reader skips that and forbids writes. Transaction issues BEGIN,
 * savepoints and COMMIT on the same connection and shares its transaction count, rollback callback
 * and flag for nested changes. Nested transactions share one savepoint name, so they must end in
 * the reverse order of their start.
 */
#include "server/storage/database.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <unistd.h>

#include "disk/databases.h"
#include "server/storage/schema.h"

namespace server {
namespace {

using nlohmann::json;

/// SQLite's own page cache, which holds the file of a few hundred accounts.
constexpr std::int64_t kLeastCachedPages = 500;
/// Room for the file to grow before the cache is widened again.
constexpr std::int64_t kCacheHeadroomPercent = 125;
/// The cache may take this share of the machine's memory at most.
constexpr std::int64_t kMemoryShare = 4;

/// SQLite would let everyone read a file that it creates; its journals copy the mode given here.
void CreatePrivately(const std::filesystem::path& file) {
    // With O_EXCL this fails on a file that exists, which then keeps its content and mode. The
    // failure is ignored because Open follows and reports a file that it cannot use.
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0) close(descriptor);
}

int BindValue(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *whole);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
    const auto text = std::get<std::string_view>(value);
    // SQLite binds a null pointer as NULL, and an empty view may hold one, so empty text is passed
    // as "" instead. SQLITE_TRANSIENT makes SQLite copy the bytes, since the cached statement
    // outlives the caller's view.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                               SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Text is returned as a view into SQLite's own memory, which lasts only for the call, so a
// procedure that keeps it must copy it.
Database::Value ReadValue(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_FLOAT: return sqlite3_value_double(value);
        case SQLITE_TEXT:
        case SQLITE_BLOB:
            return std::string_view(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                                    sqlite3_value_bytes(value));
    }
    return sqlite3_value_int64(value);
}

void CallProcedure(sqlite3_context* context, int count, sqlite3_value** values) {
    std::vector<Database::Value> arguments(static_cast<std::size_t>(count));
    std::transform(values, values + count, arguments.begin(), ReadValue);
    // An exception must not unwind through SQLite's C frames. It becomes an error of the calling
    // statement instead, which Check then throws again from Rows.
    try {
        (*static_cast<Database::Procedure*>(sqlite3_user_data(context)))(arguments);
        sqlite3_result_null(context);
    } catch (const std::exception& error) {
        sqlite3_result_error(context, error.what(), -1);
    }
}

json ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return nullptr;
        case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    }
    // The text is fetched before its length, because the fetch may convert the value and change
    // its size. Blobs take this path too, and the explicit length keeps zero bytes inside them.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string(text, sqlite3_column_bytes(statement, column));
}

}  // namespace

// SQLite refuses to close a connection that still has statements. Members are destroyed in reverse
// order, so statements_, declared after connection_, is finalized first.
void Database::Release::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file, bool checkWhole) try {
    if (file.empty()) throw std::runtime_error("no file is named");
    // SQLite takes ":memory:" as a database without a file, so none may be created under that
    // name.
    if (file != ":memory:") CreatePrivately(file);
    Open(file);
    if (checkWhole) {
        // Closing a file that proves damaged must leave it and its journal as they were found.
        sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (Rows("PRAGMA quick_check") != json::array({{{"quick_check", "ok"}}}))
            throw DamagedDatabase("it is damaged");
        sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }
    // These come after the check, since switching to WAL may write to the file, and before
    // PrepareTables, since SQLite ignores a change of foreign_keys inside a transaction.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
    PrepareTables();
    FitCache();
} catch (const DamagedDatabase& error) {
    throw DamagedDatabase(fmt::format("cannot use the database \"{}\": {}", file.string(), error.what()));
} catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("cannot use the database \"{}\": {}", file.string(), error.what()));
}

// It opens for writing all the same, since a reader of a file in WAL mode writes to its shared memory.
std::unique_ptr<Database> Database::Reader(const std::filesystem::path& file) try {
    // The default constructor is private, which std::make_unique could not call.
    std::unique_ptr<Database> reader(new Database());
    reader->Open(file);
    reader->RunScript("PRAGMA query_only = ON");
    reader->readsOnly_ = true;
    return reader;
} catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("cannot read the database \"{}\": {}", file.string(), error.what()));
}

void Database::Open(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    const int status =
        sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually hands out a connection even when opening fails. Taking it over before Check
    // lets the message be read from it and has it closed when Check throws.
    connection_.reset(connection);
    Check(status);
    sqlite3_busy_timeout(connection, disk::kLockWaitMs);
}

void Database::PrepareTables() {
    // Tables and version number change in one transaction, so a failure midway leaves the file at
    // its former version.
    Transaction transaction(*this);
    if (Integer("SELECT count(*) FROM sqlite_schema") == 0) {
        RunScript(kSchema);
        RunScript(fmt::format("PRAGMA user_version = {}", kSchemaMakes).c_str());
    }
    // Each step lifts the file by one version: at version 2, kUpgrades[1] runs and 3 is stored. A
    // new file starts from kSchemaMakes and takes the same path. A file with tables but version 0
    // skips the loop and is refused below, as is one newer than kSchemaVersion.
    for (auto version = Integer("PRAGMA user_version").value_or(0); version > 0 && version < kSchemaVersion;
         ++version)
        RunScript(fmt::format("{} PRAGMA user_version = {};", kUpgrades[version - 1], version + 1).c_str());
    if (Integer("PRAGMA user_version") != kSchemaVersion)
        throw std::runtime_error("it belongs to another program or version");
    transaction.Commit();
}

std::filesystem::path Database::SetAside(const std::filesystem::path& file) try {
    return disk::SetAside(file);
} catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("cannot set \"{}\" aside: {}", file.string(), error.what()));
}

int Database::Run(Sql sql, Values values) {
    Rows(sql, values);
    // SQLite counts only rows that the latest INSERT, UPDATE or DELETE changed directly, not those
    // its triggers changed. Other statements, such as BEGIN, leave the earlier count standing, so
    // their result means nothing.
    return sqlite3_changes(connection_.get());
}

json Database::Rows(Sql sql, Values values) {
    sqlite3_stmt* statement = Bind(sql, values);
    json rows = json::array();
    // Both the end of the rows and an error leave this loop; the reset below tells them apart.
    while (sqlite3_step(statement) == SQLITE_ROW) {
        json& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row[sqlite3_column_name(statement, column)] = ReadColumn(statement, column);
    }
    // A reset repeats the error of the step that failed.
    Check(sqlite3_reset(statement));
    return rows;
}

json Database::Row(Sql sql, Values values) {
    // All rows are read before the first is taken, so a query that may match many should carry its
    // own LIMIT.
    json rows = Rows(sql, values);
    return rows.empty() ? json() : std::move(rows.front());
}

std::optional<std::int64_t> Database::Integer(Sql sql, Values values) {
    const json row = Row(sql, values);
    // An object's front is its first key in sorted order, not the first column selected, so the
    // query must select a single column.
    if (row.is_null() || row.front().is_null()) return std::nullopt;
    return row.front().get<std::int64_t>();
}

void Database::Define(const char* name, int arity, Procedure procedure) {
    auto& kept = procedures_[name];
    // SQLite keeps the bare pointer as user data, so the procedure lives on the heap, owned by
    // procedures_, where its address stays the same.
    kept = std::make_unique<Procedure>(std::move(procedure));
    Check(sqlite3_create_function_v2(connection_.get(), name, arity, SQLITE_UTF8, kept.get(), CallProcedure,
                                     nullptr, nullptr, nullptr));
}

void Database::OnRollback(std::function<void(bool withEnded)> undone) {
    undone_ = std::move(undone);
    sqlite3_rollback_hook(
        connection_.get(),
        [](void* self) {
            const auto& db = *static_cast<Database*>(self);
            if (db.undone_) db.undone_(db.nestedChanged_);
        },
        this);
}

bool Database::InTransaction() const {
    return sqlite3_get_autocommit(connection_.get()) == 0;
}

void Database::FitCache() {
    const std::int64_t pages = Integer("PRAGMA page_count").value_or(0);
    // The cache is only ever widened. Commit calls this after each outer transaction with changes,
    // and it mostly ends here.
    if (pages <= cachedPages_) return;
    const std::int64_t memory = std::int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE);
    const std::int64_t most = memory / kMemoryShare / Integer("PRAGMA page_size").value_or(1);
    // A file of 1000 pages gets a cache of 1250, one of 100 pages gets the least, 500. With 8 GiB
    // of memory and pages of 4096 bytes, the most is 524288.
    cachedPages_ = std::clamp(pages * kCacheHeadroomPercent / 100, kLeastCachedPages, most);
    RunScript(fmt::format("PRAGMA cache_size = {}", cachedPages_).c_str());
}

void Database::RunScript(const char* script) {
    // sqlite3_exec runs every statement in the text, whereas Bind would prepare only the first.
    Check(sqlite3_exec(connection_.get(), script, nullptr, nullptr, nullptr));
}

sqlite3_stmt* Database::Bind(Sql sql, Values values) {
    // The key is the address of the text, not its content. Sql accepts only constants, so an
    // address cannot come to hold another statement.
    auto& statement = statements_[sql.text];
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(connection_.get(), sql.text, -1, &prepared, nullptr));
        statement.reset(prepared);
    }
    // An exception between steps in Rows can leave the statement running, and SQLite refuses to
    // bind values to a running one. The result is ignored, since it would only repeat an old
    // error.
    sqlite3_reset(statement.get());
    int index = 0;
    for (const Value& value : values) Check(BindValue(statement.get(), ++index, value));
    return statement.get();
}

void Database::Check(int status) const {
    if (status == SQLITE_OK) return;
    // The low byte of an extended code is its primary code: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xff is 11, SQLITE_CORRUPT.
    const int primary = status & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        throw DamagedDatabase(sqlite3_errmsg(connection_.get()));
    throw std::runtime_error(sqlite3_errmsg(connection_.get()));
}

Transaction::Transaction(Database& db, Kind kind) : db_(db), kind_(kind), nested_(db.InTransaction()) {
    if (nested_)
        db_.Run("SAVEPOINT nested");
    else if (kind_ == Kind::kWrites)
        db_.Run("BEGIN IMMEDIATE");
    else
        db_.Run("BEGIN");
    if (!nested_) db_.nestedChanged_ = false;
    // Counted only once BEGIN or SAVEPOINT has succeeded, so a transaction that never started
    // leaves the number alone.
    ++db_.transactions_;
    changesBefore_ = sqlite3_total_changes64(db_.connection_.get());
    if (kind_ == Kind::kWrites || db_.readsOnly_) return;
    try {
        db_.RunScript("PRAGMA query_only = ON");
    } catch (const std::runtime_error&) {
        // The destructor does not run when the constructor throws, so the transaction just begun
        // is ended here. ROLLBACK TO leaves its savepoint open, hence the RELEASE.
        sqlite3_exec(db_.connection_.get(), nested_ ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK",
                     nullptr, nullptr, nullptr);
        throw;
    }
}

// A failure may have undone the outer transaction already, and with it this one.
Transaction::~Transaction() {
    sqlite3* connection = db_.connection_.get();
    if (nested_ && !committed_ && db_.InTransaction()) {
        sqlite3_exec(connection, "ROLLBACK TO nested; RELEASE nested", nullptr, nullptr, nullptr);
        // SQLite's rollback hook does not fire for a savepoint, so the callback is called by hand.
        // A full ROLLBACK reaches it through the hook.
        if (db_.undone_) db_.undone_(false);
    } else if (!nested_ && db_.InTransaction()) {
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    End();
}

// Called from the destructor and not from Commit, so writes stay forbidden until the object is
// gone. A Reader's own ban is left in place.
void Transaction::End() {
    if (kind_ == Kind::kReadsOnly && !db_.readsOnly_)
        sqlite3_exec(db_.connection_.get(), "PRAGMA query_only = OFF", nullptr, nullptr, nullptr);
}

// Only a transaction that changed something can have grown the file, so one that only read costs no more.
void Transaction::Commit() {
    if (nested_)
        db_.Run("RELEASE nested");
    else
        db_.Run("COMMIT");
    // Set only after the statement succeeded: if it throws, the destructor still undoes the
    // changes.
    committed_ = true;
    // The total never falls, so changes undone by a nested rollback count as well; at worst
    // FitCache is called without need.
    const bool changed = sqlite3_total_changes64(db_.connection_.get()) != changesBefore_;
    if (nested_) db_.nestedChanged_ = db_.nestedChanged_ || changed;
    if (nested_ || !changed) return;
    try {
        db_.FitCache();
    } catch (const std::runtime_error&) {
        // A cache that cannot grow only makes reading slower, and the changes are already kept.
    }
}

}  // namespace server
