#include <string>

#include <gtest/gtest.h>

#include "backend_fixture.h"
#include "server/storage/accounts.h"
#include "server/storage/database.h"
#include "server/storage/leaderboards.h"
#include "server/storage/standings.h"

namespace server {
namespace {

/// Adds accounts with records of some size, in one transaction.
void Grow(Database& db, int accounts) {
    Transaction transaction(db);
    for (int account = 0; account < accounts; ++account)
        db.Run("INSERT INTO records VALUES (?, ?)", {CreateAccount(db), std::string(4000, 'r')});
    transaction.Commit();
}

bool CacheHoldsTheFile(Database& db) {
    return db.Integer("PRAGMA cache_size") >= db.Integer("PRAGMA page_count");
}

TEST(Database, ThePageCacheHoldsTheWholeFileAsItGrows) {
    const TemporaryFolder folder;
    {
        Database db(folder.path / "backend.db");
        Grow(db, 1000);
        EXPECT_TRUE(CacheHoldsTheFile(db));
        Grow(db, 1000);
        EXPECT_TRUE(CacheHoldsTheFile(db));
    }
    Database db(folder.path / "backend.db");
    EXPECT_GT(db.Integer("PRAGMA page_count"), 2000);
    EXPECT_TRUE(CacheHoldsTheFile(db));
}

TEST(Leaderboards, ARankBelowTheListForgetsAChangeThatWasUndone) {
    Database db(":memory:");
    Leaderboards boards(db);
    const auto rank = [&](Uid uid) {
        Transaction transaction(db);
        return boards.Ranking(board::kCoin, uid)["rank"].get<int>();
    };
    {
        Transaction transaction(db);
        for (int account = 0; account < 150; ++account)
            SetStanding(db, board::kCoin, CreateAccount(db), 1000);
        SetStanding(db, board::kCoin, 150, 999);
        transaction.Commit();
    }
    EXPECT_EQ(rank(150), 150);
    {
        Transaction transaction(db);
        for (Uid uid = 1; uid <= 20; ++uid) SetStanding(db, board::kCoin, uid, 998);
        EXPECT_EQ(boards.Ranking(board::kCoin, 150)["rank"], 130);
    }
    EXPECT_EQ(rank(150), 150);
    {
        Transaction transaction(db);
        SetStanding(db, board::kCoin, 1, 998);
        transaction.Commit();
    }
    EXPECT_EQ(rank(150), 149);
}

}  // namespace
}  // namespace server
