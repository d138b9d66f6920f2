/*
 * Checks the storage directly, without a backend: the page cache, a reader beside a writer, the
 * upgrade of older files and the lists that Leaderboards keeps between calls. The tests lean on
 * one rule of Transaction: what is not committed by the end of its scope is undone. Those of the
 * leaderboards use it to check that nothing read inside an undone change is remembered after it.
 */
#include <chrono>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "backend_fixture.h"
#include "server/storage/accounts.h"
#include "server/storage/database.h"
#include "server/storage/leaderboards.h"
#include "server/storage/schema.h"
#include "server/storage/standings.h"

namespace server {
namespace {

/// Adds accounts with records of some size, in one transaction.
void Grow(Database& db, int accounts) {
    Transaction transaction(db);
    // Each record takes about 4000 bytes, so a thousand accounts add several megabytes.
    for (int account = 0; account < accounts; ++account)
        db.Run("INSERT INTO records VALUES (?, ?)", {CreateAccount(db), std::string(4000, 'r')});
    transaction.Commit();
}

bool CacheHoldsTheFile(Database& db) {
    // SQLite reports a size set in pages as a positive number and one set in KiB as a negative
    // one, which would fail here.
    return db.Integer("PRAGMA cache_size") >= db.Integer("PRAGMA page_count");
}

TEST(Database, ThePageCacheHoldsTheWholeFileAsItGrows) {
    const TemporaryFolder folder;
    {
        Database db(folder.path / "backend.db");
        Grow(db, 1000);
        EXPECT_TRUE(CacheHoldsTheFile(db));
        // The file grows while it is open, so a cache sized only at the opening would now be too
        // small.
        Grow(db, 1000);
        EXPECT_TRUE(CacheHoldsTheFile(db));
    }
    Database db(folder.path / "backend.db");
    // Makes sure that the file is large enough for the check after it to mean something.
    EXPECT_GT(db.Integer("PRAGMA page_count"), 2000);
    EXPECT_TRUE(CacheHoldsTheFile(db));
}

// A read beside a writer that holds the file neither waits for it nor sees what it has not committed, and
// a transaction that only reads cannot write, on a reader or on the writer's own connection.
TEST(Database, AReadTakesNoLockOfAWriteAndCannotWrite) {
    const TemporaryFolder folder;
    Database writer(folder.path / "backend.db");
    const std::unique_ptr<Database> reader = Database::Reader(folder.path / "backend.db");
    const auto accounts = [](Database& db) {
        // A transaction for each count, since a reader sees the state at its start for as long as
        // one lasts.
        const Transaction reading(db, Transaction::Kind::kReadsOnly);
        return db.Integer("SELECT count(*) FROM accounts");
    };
    {
        Transaction writing(writer);
        CreateAccount(writer);
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_EQ(accounts(*reader), 0);
        // Waiting for the writer could not end, because the commit comes after this line on the
        // same thread; the time shows that the read did not try for long.
        EXPECT_LT(std::chrono::steady_clock::now() - asked, 1s);
        writing.Commit();
    }
    EXPECT_EQ(accounts(*reader), 1);

    // Each reading transaction ends with its round, which leaves the writer's connection free to
    // write again below.
    for (Database* db : {reader.get(), &writer}) {
        const Transaction reading(*db, Transaction::Kind::kReadsOnly);
        EXPECT_THROW(CreateAccount(*db), std::runtime_error);
    }
    Transaction writing(writer);
    CreateAccount(writer);
    writing.Commit();
    EXPECT_EQ(accounts(*reader), 2);
}

// Version 1 had no request ids, and version 2 no table of the requests.
TEST(Database, AFileOfAnEarlierVersionKeepsItsRowsAndGainsWhatItLacked) {
    for (const int version : {1, 2}) {
        SCOPED_TRACE(version);
        const TemporaryFolder folder;
        {
            // Opening creates the current schema, which is then cut back to the older form; the
            // version number set last makes the next opening upgrade it.
            Database db(folder.path / "backend.db");
            Transaction transaction(db);
            const Uid uid = CreateAccount(db);
            db.Run("DROP TABLE grant_requests");
            if (version == 1) {
                db.Run("ALTER TABLE sign_ins DROP COLUMN request");
                db.Run("ALTER TABLE timers DROP COLUMN request");
                // One value fewer than for version 2, as the column for the request is dropped.
                db.Run("INSERT INTO sign_ins VALUES (?, 20000, 3)", {uid});
                db.Run("INSERT INTO timers VALUES (?, 'chest/normal', 100, 1800)", {uid});
                db.Run("PRAGMA user_version = 1");
            } else {
                db.Run("INSERT INTO sign_ins VALUES (?, 20000, 3, '')", {uid});
                db.Run("INSERT INTO timers VALUES (?, 'chest/normal', 100, 1800, '')", {uid});
                db.Run("PRAGMA user_version = 2");
            }
            transaction.Commit();
        }
        Database db(folder.path / "backend.db");
        EXPECT_EQ(db.Integer("PRAGMA user_version"), kSchemaVersion);
        // The row is kept, and the column that version 1 lacked is filled with an empty text.
        EXPECT_EQ(db.Row("SELECT * FROM sign_ins"),
                  (json{{"uid", 1}, {"day", 20000}, {"cycle_day", 3}, {"request", ""}}));
        EXPECT_EQ(
            db.Row("SELECT * FROM timers"),
            (json{
                {"uid", 1}, {"name", "chest/normal"}, {"ends_at", 100}, {"length", 1800}, {"request", ""}}));
        EXPECT_EQ(db.Integer("SELECT count(*) FROM grant_requests"), 0);
    }
}

TEST(Leaderboards, ARankBelowTheListForgetsAChangeThatWasUndone) {
    Database db(":memory:");
    Leaderboards boards(db);
    const auto rank = [&](Uid uid) {
        // Ends without a commit, as it only reads.
        Transaction transaction(db);
        return boards.Ranking(board::kCoin, uid)["rank"].get<int>();
    };
    {
        Transaction transaction(db);
        for (int account = 0; account < 150; ++account)
            SetStanding(db, board::kCoin, CreateAccount(db), 1000);
        // The last account falls below the 149 others, to rank 150, which is beyond the 100 rows
        // of the list.
        SetStanding(db, board::kCoin, 150, 999);
        transaction.Commit();
    }
    EXPECT_EQ(rank(150), 150);
    {
        Transaction transaction(db);
        for (Uid uid = 1; uid <= 20; ++uid) SetStanding(db, board::kCoin, uid, 998);
        // Twenty of the 149 have dropped below it, so 129 remain above. The change is undone at
        // the brace, and a count kept from here would wrongly give 130 afterwards.
        EXPECT_EQ(boards.Ranking(board::kCoin, 150)["rank"], 130);
    }
    EXPECT_EQ(rank(150), 150);
    {
        Transaction transaction(db);
        SetStanding(db, board::kCoin, 1, 998);
        transaction.Commit();
    }
    // This time one player has moved for good, which leaves 148 above.
    EXPECT_EQ(rank(150), 149);
}

// As the writer nests each request in the transaction of its group: a request undone alone, and a group
// undone whole after a later request of it has read what an earlier one changed.
TEST(Leaderboards, ARankForgetsANestedChangeThatWasUndone) {
    Database db(":memory:");
    Leaderboards boards(db);
    {
        Transaction transaction(db);
        for (int account = 0; account < 150; ++account)
            SetStanding(db, board::kCoin, CreateAccount(db), 1000);
        SetStanding(db, board::kCoin, 150, 999);
        transaction.Commit();
    }
    // Opens no transaction itself, so that it can be called inside a nested one; the caller must
    // hold one.
    const auto rank = [&] { return boards.Ranking(board::kCoin, 150)["rank"].get<int>(); };
    const auto moveTwentyAbove = [&] {
        for (Uid uid = 1; uid <= 20; ++uid) SetStanding(db, board::kCoin, uid, 998);
    };
    {
        Transaction group(db);
        {
            Transaction request(db);
            moveTwentyAbove();
            EXPECT_EQ(rank(), 130);
        }
        // The inner transaction was undone alone, and the group that goes on must see the old rank
        // at once.
        EXPECT_EQ(rank(), 150);
        group.Commit();
    }
    {
        Transaction group(db);
        {
            Transaction request(db);
            moveTwentyAbove();
            // Commits only into the group, whose end without a commit undoes this as well.
            request.Commit();
        }
        // Stands for the later request of the group. It reads, and may keep, a rank that
        // disappears together with the group.
        Transaction reading(db);
        EXPECT_EQ(rank(), 130);
    }
    const Transaction reading(db);
    EXPECT_EQ(rank(), 150);
}

TEST(Leaderboards, AKeptListReadsAgainOnlyWhatChanges) {
    Database db(":memory:");
    Leaderboards boards(db);
    // As the backend does, each in a transaction of its own.
    const auto run = [&](Sql statement) {
        Transaction transaction(db);
        db.Run(statement);
        transaction.Commit();
    };
    const auto firstRows = [&] {
        Transaction transaction(db);
        return boards.Ranking(board::kCoin, 150)["list"][1];
    };
    {
        Transaction transaction(db);
        for (int account = 0; account < 150; ++account)
            SetStanding(db, board::kCoin, CreateAccount(db), 1000);
        db.Run("INSERT INTO buildings VALUES (1, 'mine', 2)");
        transaction.Commit();
    }
    // The first call fills the list and reads all of its 100 rows.
    firstRows();
    ASSERT_EQ(boards.RowsRead(), 100U);
    // What an upload that repeats the player's values runs, what no row shows, what a row of the player
    // shows, and a move on the board.
    struct Case {
        Sql statement;
        std::uint64_t rows;
    };
    // The statements build on one another, each starting from what those before it left. The first
    // touches all accounts but changes no value, so nothing is read again. The last brings player
    // 150 from below the list to its top, which shifts all the rows, so all 100 are read.
    const Case cases[] = {
        {"UPDATE accounts SET title = title, coin_level = coin_level, avatar_frame = avatar_frame, name = "
         "name",
         0},
        {"UPDATE accounts SET platform_digest = 'device' WHERE uid = 1", 0},
        {"UPDATE buildings SET level = 2", 0},
        {"INSERT INTO standings VALUES ('coin', 1, 1000, 0) ON CONFLICT DO UPDATE SET value = 1000", 0},
        {"UPDATE accounts SET title = 3 WHERE uid = 1", 1},
        {"UPDATE accounts SET name = upper(name) WHERE uid = 1", 1},
        {"UPDATE buildings SET level = 3", 1},
        {"INSERT INTO standings VALUES ('level', 1, 7, 0)", 1},
        {"UPDATE standings SET value = 1001 WHERE board = 'coin' AND uid = 150", 100},
    };
    for (const auto& [statement, rows] : cases) {
        const std::uint64_t before = boards.RowsRead();
        run(statement);
        // The reading is put off until a ranking is asked for, so the counter is compared after
        // this call.
        firstRows();
        EXPECT_EQ(boards.RowsRead() - before, rows) << statement.text;
    }
    {
        Transaction transaction(db);
        db.Run("UPDATE accounts SET name = 'Undone' WHERE uid = 1");
        // Player 1 is at index 1, since player 150 leads with 1001. Inside the transaction the new
        // name shows; after it the kept row must have the old one again.
        EXPECT_EQ(boards.Ranking(board::kCoin, 150)["list"][1]["name"], "Undone");
    }
    const json row = firstRows();
    // The row carries all the committed changes: the name in capitals, title 3, the building's
    // level 3 and the 7 from the level board.
    EXPECT_EQ(row["name"], "PLAYER1");
    EXPECT_EQ(row["title"], 3);
    EXPECT_EQ(row["overall_level"], 3);
    EXPECT_EQ(row["title_level"], 7);
    EXPECT_EQ(row["value"], 1000);
}

}  // namespace
}  // namespace server
