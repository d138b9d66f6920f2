/*
 * Keeps an SQLite file locked from a second thread for a set time. The constructor starts the
 * thread and waits on a promise until the read has taken its lock or has failed; the destructor
 * joins the thread.
 */
#include "support/outside_reader.h"

#include <future>
#include <stdexcept>

#include <sqlite3.h>

namespace engine::testing {
namespace {

/// An exclusive locking mode keeps the lock that the first read takes until the connection closes.
constexpr const char* kHoldingRead = "PRAGMA locking_mode = EXCLUSIVE; SELECT count(*) FROM sqlite_schema";

// The longest wait for a lock that another connection holds, before the read fails as busy.
constexpr int kPatienceMs = 5000;

void Hold(const std::filesystem::path& file, std::chrono::milliseconds hold, std::promise<void>& held) {
    sqlite3* database = nullptr;
    const bool holding =
        sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_busy_timeout(database, kPatienceMs) == SQLITE_OK &&
        sqlite3_exec(database, kHoldingRead, nullptr, nullptr, nullptr) == SQLITE_OK;
    if (holding) {
        held.set_value();
        std::this_thread::sleep_for(hold);
    } else {
        held.set_exception(std::make_exception_ptr(std::runtime_error(sqlite3_errmsg(database))));
    }
    sqlite3_close(database);
}

}  // namespace

OutsideReader::OutsideReader(const std::filesystem::path& file, std::chrono::milliseconds hold) {
    std::promise<void> held;
    std::future<void> holding = held.get_future();
    reader_ = std::thread([file, hold, &held] { Hold(file, hold, held); });
    try {
        holding.get();
    } catch (...) {
        // The destructor does not run when a constructor throws, and destroying a thread that is
        // still joinable would end the program.
        reader_.join();
        throw;
    }
}

OutsideReader::~OutsideReader() {
    reader_.join();
}

}  // namespace engine::testing
